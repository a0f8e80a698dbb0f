#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/action.h"

namespace anvil {

class AudioSource;
class Image;
class Renderer;

/// The controller of the splash scene: it lets the picture be drawn, and then loads the menu.
class SceneSplash : public Component {
public:
    void OnFirstFrame() override;

private:
    static Routine Load();
};

/// Ends the intro scene after `duration`; or at any key, for a player who has seen it before.
class GotoMenu : public Component {
public:
    float duration = 10;

    static bool CanSkip();
    /// Loads the scene of the next build index.
    static void GotoNextScene();

    void OnFirstFrame() override { nextSceneAction.StartLifetime(duration); }
    void OnFrame() override;

private:
    Action nextSceneAction{0};
};

/// The intro scene's fades and sounds. The fly-by is the audio source on its own object.
class Splash : public Component {
public:
    Ref<Renderer> presentsTextRenderer;
    Ref<Image> overlay;
    Ref<AudioSource> helicopterSound;
    /// Over the intro's progress, 0 to 1.
    Curve helicopterVolume;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlayFlyby() const;
    void UpdateOverlay() const;

    Action fadeInAction{2};
    Action presentsTitleAction{4};
    Action endAction{20};
};

/// Spins its object about its z axis.
class SplashRotor : public Component {
public:
    static constexpr float ROTOR_SPEED = 1000;

    void OnAfterFrame() override;
};

}  // namespace anvil
