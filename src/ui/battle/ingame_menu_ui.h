#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace anvil {

struct AudioMixerGroup;
class Canvas;
class Dropdown;

/// The pause menu. Game time and the player's look stand still while it is open. One lives in each battle.
class IngameMenuUi : public Component {
public:
    static inline Ref<IngameMenuUi> instance;

    static void Show();
    static void Hide();
    /// False outside a battle.
    static bool IsOpen();

    void Resume();
    /// Back to the menu scene.
    void Menu();
    void Quit();
    /// Applies the quality that the dropdown shows.
    void OnChange();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Low, normal, ultimate.
    Ref<Dropdown> qualit;
    /// The menu has no volume control, and leaves it alone.
    std::shared_ptr<AudioMixerGroup> mixer;

private:
    void ShowCurrentQuality();

    Ref<Canvas> canvas;
};

}  // namespace anvil
