/*
 * Two endless routines animate a face through texture offsets: one opens and closes the eyes, the
 * other shows mouth pictures in bursts with pauses. Each component fetches its own material before
 * starting its routine, which writes to it. The force methods stop the routine before they set a
 * picture, or it would soon overwrite them.
 */
#include "actors/face.h"

#include "engine/core.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

/// A copy for this renderer alone, so that each face moves by itself.
MaterialPtr OwnMaterialOf(const SceneObject& object) {
    Renderer& renderer = object.Require<Renderer>();
    renderer.OwnMaterial();
    return renderer.sharedMaterial;
}

}  // namespace

void Eyes::OnCreate() {
    material = OwnMaterialOf(Object());
    AutoUpdateEye();
}

void Eyes::AutoUpdateEye() {
    // Keeps a second call from leaving two blinking routines running side by side.
    StopAllRoutines();
    StartRoutine(Blink());
}

void Eyes::OpenEye() {
    material->mainTextureOffset = {0, 0};
}

void Eyes::CloseEye() {
    material->mainTextureOffset = {0.5f, 0};
}

void Eyes::ForceOpenEye() {
    StopAllRoutines();
    OpenEye();
}

void Eyes::ForceCloseEye() {
    StopAllRoutines();
    CloseEye();
}

Routine Eyes::Blink() {
    while (true) {
        OpenEye();
        co_await WaitSeconds(Random().Range(AUTO_MIN_OPEN_TIME, AUTO_MAX_OPEN_TIME));
        CloseEye();
        co_await WaitSeconds(BLINK_TIME);
    }
}

void Mouth::OnCreate() {
    material = OwnMaterialOf(Object());
    AutoTalk();
}

void Mouth::AutoTalk() {
    StopAllRoutines();
    StartRoutine(Talk());
}

void Mouth::RandomPhoneme() {
    // The upper bound is excluded, so the step is 1 to 3 and cannot come full circle: from picture
    // 2 it leads to 3, 0 or 1.
    lastPhoneme = (lastPhoneme + Random().RangeInt(1, PHONEME_PICTURES)) % PHONEME_PICTURES;
    ShowPicture(lastPhoneme);
}

void Mouth::Idle() {
    ShowPicture(PHONEME_PICTURES - 1);
}

void Mouth::ForceIdle() {
    StopAllRoutines();
    Idle();
}

void Mouth::ShowPicture(int picture) {
    // The cast avoids integer division, which would turn 3 / 4 into 0 instead of 0.75.
    material->mainTextureOffset = {0, static_cast<float>(picture) / PHONEME_PICTURES};
}

Routine Mouth::Talk() {
    while (true) {
        // With the upper bound excluded a word has 4 to 7 phonemes, about 0.4 to 0.7 seconds.
        phonemesPerWord = Random().RangeInt(MIN_PHONEMES_PER_WORD, MAX_PHONEMES_PER_WORD);
        for (int i = 0; i < phonemesPerWord; ++i) {
            RandomPhoneme();
            co_await WaitSeconds(PHONEME_TIME);
        }
        Idle();
        co_await WaitSeconds(WORD_PAUSE_TIME);
    }
}

}  // namespace anvil
