#include "support/engine/fresh_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/navigation/parallel.h"
#include "engine/platform/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/window.h"
#include "engine/render/debug_lines.h"
#include "engine/render/render_settings.h"

namespace anvil {
namespace {

class FreshProcess : public testing::EmptyTestEventListener {
public:
    explicit FreshProcess(void (*reset)()) : reset(reset) {}

    // Before the fixture is made.
    void OnTestStart(const testing::TestInfo& /*test*/) override { reset(); }

private:
    void (*reset)();
};

}  // namespace

void ResetEngineState() {
    OperatorSettings::ResetStatics();
    Files::ResetStatics();
    StoredSettings::ResetStatics();
    // A test that draws makes the off-screen surface, which would otherwise live on into the next test.
    Window::ResetStatics();
    JavaBridge::ResetStatics();
    Screen::ResetStatics();
    QualitySettings::ResetStatics();
    DebugLines::ResetStatics();
    AudioListener::ResetStatics();
}

void ExpectThreadsLabel() {
    // ctest says "1" or "0" for each test that tests/CMakeLists.txt registers; the programs run by hand say nothing.
    const char* labelled = std::getenv("ANVIL_THREADS_LABEL");
    if (!labelled || std::string_view(labelled) != "0") return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Once for each test, however often it starts threads.
    static const testing::TestInfo* reported = nullptr;
    if (test && std::exchange(reported, test) == test) return;
    ADD_FAILURE() << "This test starts threads, yet its suite " << (test ? test->test_suite_name() : "?")
                  << " is not among the THREADS of its folder in tests/CMakeLists.txt, which the thread checker runs";
}

int RunTests(int argc, char** argv, void (*reset)()) {
    testing::InitGoogleTest(&argc, argv);
    ParallelWork::mayStartWorkers = ExpectThreadsLabel;
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess(reset));
    return RUN_ALL_TESTS();
}

}  // namespace anvil
