#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

struct AudioMixerGroup;

/// Holds the settings of the next battle for the whole process, and starts a battle whenever a battle scene has loaded.
/// It lives in the "_Managers" template, after the actor registry, whose reset at a scene load must come first.
class GameManager : public Component {
public:
    /// The splash scene comes before it, and every scene after it is a battle.
    static constexpr int MENU_LEVEL_INDEX = 1;

    static inline Ref<GameManager> instance;

    /// Capture points start with the two teams' owners swapped.
    bool reverseMode = false;
    /// Neutral capture points start in the red team's hands.
    bool assaultMode = false;
    bool nightMode = false;
    bool noVehicles = false;
    /// The lead in kills that wins.
    int victoryPoints = 200;

    bool ingame = false;
    /// The player watches this battle through a free camera, and never spawns.
    bool spectating = false;
    float gameStartTime = 0;

    Template ingameUiTemplate;
    Template playerTemplate;
    Template spectatorCameraTemplate;
    /// The output of first-person weapon sounds.
    std::shared_ptr<AudioMixerGroup> fpMixerGroup;

    static bool IngameLevel(int buildIndex) { return buildIndex > MENU_LEVEL_INDEX; }
    /// Moves the battle start behind all who have subscribed to scene loads so far, for those who must prepare it.
    void SubscribeLast();
    void OnLevelIndexLoaded(int buildIndex);
    void StartGame();
    /// Opens the deploy screen; or starts spectating, if the key S is held.
    void OpenPlayerLoadout();
    /// Seconds since the battle started.
    float ElapsedGameTime() const;

    void OnCreate() override;
};

}  // namespace anvil
