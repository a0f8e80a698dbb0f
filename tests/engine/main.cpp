/*
 * Passes the command line and ResetEngineState to RunTests, whose result becomes the exit code.
 */
#include "support/engine/fresh_process.h"

int main(int argc, char** argv) {
    return anvil::RunTests(argc, argv, anvil::ResetEngineState);
}
