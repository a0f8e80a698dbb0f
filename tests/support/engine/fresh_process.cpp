#include "support/engine/fresh_process.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/platform/files.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/screen.h"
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
    OperatorSettings::Current() = {};
    Files::ResetStatics();
    // A test that draws makes the off-screen surface, which would otherwise live on into the next test.
    Window::Close();
    Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
    QualitySettings::SetLevel(QualitySettings::DEFAULT_LEVEL);
    DebugLines::shown = false;
    AudioListener::volume = 1;
}

int RunTests(int argc, char** argv, void (*reset)()) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess(reset));
    return RUN_ALL_TESTS();
}

}  // namespace anvil
