/*
 * Starts the test runner and hands it one reset covering engine and foundation state.
 */
#include "support/fresh_process.h"

namespace anvil {
namespace {

void ResetFoundationProgram() {
    ResetEngineState();
    ResetFoundationState();
}

}  // namespace
}  // namespace anvil

int main(int argc, char** argv) {
    return anvil::RunTests(argc, argv, anvil::ResetFoundationProgram);
}
