#pragma once

#include "engine/scene/component.h"

namespace anvil {

struct Material;

/// Blinks, by shifting the texture of the renderer beside it: the open eye is its left half, the closed eye its right.
class Eyes : public Component {
public:
    static constexpr float AUTO_MIN_OPEN_TIME = 2;
    static constexpr float AUTO_MAX_OPEN_TIME = 8;
    static constexpr float BLINK_TIME = 0.2f;

    void OnCreate() override;
    void AutoUpdateEye();
    void OpenEye();
    void CloseEye();
    /// These also stop the blinking.
    void ForceOpenEye();
    void ForceCloseEye();

private:
    Routine Blink();

    std::shared_ptr<Material> material;
};

/// Talks, by shifting the texture of the renderer beside it: four pictures above each other, the top one closed.
class Mouth : public Component {
public:
    static constexpr float PHONEME_TIME = 0.1f;
    static constexpr float WORD_PAUSE_TIME = 0.3f;
    static constexpr int MIN_PHONEMES_PER_WORD = 4;
    static constexpr int MAX_PHONEMES_PER_WORD = 8;
    static constexpr int PHONEME_PICTURES = 4;

    int phonemesPerWord = 4;
    int lastPhoneme = 0;

    void OnCreate() override;
    void AutoTalk();
    /// Never the one before.
    void RandomPhoneme();
    void Idle();
    /// Also stops the talking.
    void ForceIdle();

private:
    Routine Talk();
    void ShowPicture(int picture);

    std::shared_ptr<Material> material;
};

}  // namespace anvil
