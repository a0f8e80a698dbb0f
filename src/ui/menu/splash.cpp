/*
 * Drives the splash and intro scenes. SceneSplash asks for the configuration and loads the menu.
 * In the intro GotoMenu keeps the time and changes the scene, while Splash runs its fades and
 * sound on a second clock of the same length.
 */
#include "ui/menu/splash.h"

#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

constexpr char SEEN_INTRO_KEY[] = "SeenIntro";
constexpr float FLYBY_DELAY = 4.1f;

}  // namespace

void SceneSplash::OnFirstFrame() {
    RunForever::CheckWeaponConfig();
    StartRoutine(Load());
}

Routine SceneSplash::Load() {
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    Scenes::LoadAsync("GameLogin");
}

bool GotoMenu::CanSkip() {
    return StoredSettings::HasKey(SEEN_INTRO_KEY);
}

void GotoMenu::GotoNextScene() {
    // Stored on a skip as well as at the natural end, and saved before the scene changes.
    StoredSettings::SetInt(SEEN_INTRO_KEY, 1);
    StoredSettings::Save();
    Scenes::Load(Scenes::Current().buildIndex + 1);
}

void GotoMenu::OnFrame() {
    if ((Input::AnyKeyDown() && CanSkip()) || nextSceneAction.TrueDone()) GotoNextScene();
}

void Splash::OnFirstFrame() {
    fadeInAction.Start();
    presentsTitleAction.Start();
    const Ref<GotoMenu> clock = Scenes::Find<GotoMenu>();
    // Takes the length from GotoMenu in place of the declared 20 seconds, so that the closing fade
    // ends with the scene.
    endAction.StartLifetime(clock->duration);
    CallLater("PlayFlyby", FLYBY_DELAY, [this] { PlayFlyby(); });
}

void Splash::OnFrame() {
    // The title fades in over the last third of its time.
    presentsTextRenderer->OwnMaterial().color =
        Color::WHITE.WithAlpha(1 - Clamp01(3 - 3 * presentsTitleAction.Ratio()));
    UpdateOverlay();
    helicopterSound->volume = helicopterVolume.Evaluate(endAction.Ratio());
}

void Splash::PlayFlyby() const {
    Object().Require<AudioSource>().Play();
}

void Splash::UpdateOverlay() const {
    // Full black up to half of the fade's time, 0.5 at three quarters, clear at its end.
    const float opening = Clamp01(2 - 2 * fadeInAction.Ratio());
    // Clear with 2 seconds or more remaining, 0.5 at 1.5, and black for the last second.
    const float closing = 1 - Clamp01(endAction.Remaining() - 1);
    overlay->color = Color::BLACK.WithAlpha(opening + closing);
}

void SplashRotor::OnAfterFrame() {
    // Taken from the time itself rather than added up, so the frame rate doesn't change the speed.
    Object().SetLocalEulerAngles({0, 0, ROTOR_SPEED * Time::Now()});
}

}  // namespace anvil
