#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace anvil {

class Dropdown;
class Slider;
class Text;

/// The holder of the options panel, which survives scene loads, and the owner of the player's options.
class OptionsUi : public Component {
public:
    struct Options {
        static constexpr int DIFFICULTY_EASY = 0;
        static constexpr int DIFFICULTY_NORMAL = 1;
        static constexpr int DIFFICULTY_HARD = 2;
        /// The stored setting that holds `difficulty`, the only option that is kept.
        static constexpr const char* DIFFICULTY_KEY = "ai_level";

        float mouseSensitivity = 0.5f;
        /// A further factor on the look speed while aiming through a scope.
        float sniperMultiplier = 0.3f;
        float helicopterSensitivity = 0.5f;
        /// Horizontal.
        float fieldOfView = 90;
        bool autoReload = true;
        int difficulty = DIFFICULTY_EASY;

        /// Makes the shared record anew, from the defaults and the stored difficulty.
        static Options& Load();
        /// Stores the difficulty that the registered holder shows.
        static void Save();
    };

    static inline Ref<OptionsUi> instance;
    /// None until it is first asked for.
    static std::optional<Options> options;
    /// None again: the next ask reads the stored difficulty afresh.
    static void ResetStatics() { options.reset(); }

    Ref<Text> fieldOfViewLabel;
    Ref<Slider> fieldOfView;
    Ref<Dropdown> difficulty;

    static Options& GetOptions();

    void Load() const;
    void Save() const;
    /// Puts the stored difficulty back into the dropdown.
    void Cancel() const;
    static void SaveAndClose();
    static void ApplyOptions();
    /// The slider's handler. Its value reaches the current view rig only, and is not kept.
    void UpdateFieldOfView() const;

    /// The menu shows and hides the panel itself, as one of its steps, so these leave it alone.
    static void Show() {}
    static void Hide() {}
    static bool IsOpen() { return false; }

    static bool IsFastQuality();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace anvil
