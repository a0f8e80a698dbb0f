#pragma once

#include <functional>

#include "content/ui/kit.h"

// The parts of the menu, for the files of this folder.
namespace anvil {

class SceneGameLogin;

/// Each adds its step of the menu to the canvas, and answers the step's object.
SceneObject& AddStartScreen(SceneObject& canvas, SceneGameLogin& menu);
SceneObject& AddBattleForm(SceneObject& canvas, SceneGameLogin& menu);
SceneObject& AddOptionsStep(SceneObject& canvas);
SceneObject& AddLobby(SceneObject& canvas, SceneGameLogin& menu);

/// These make top-level objects of the scene being built.
void AddOptionsHolder();
void AddVersionBlocker();
void AddMenuBackdrop();
/// The soldiers and vehicles of the backdrop, on level ground at height 0.
void AddBackdropCast();

void RegisterServiceTemplates();
void RegisterManagers();

/// The emblem and the game's name.
SceneObject& AddLogo(SceneObject& parent, Vector2 anchor, Vector2 offset);

/// The small heading over a group of controls.
Text& AddCaption(SceneObject& parent, const ui::Place& place, const Words& words);

/// A picture of a battle scene for its card on the form.
Sprite IslandPostcard();
Sprite DesertPostcard();

/// Keeps something on a screen in step with the game, after each frame in which its object is active.
class Binding : public Component {
public:
    explicit Binding(std::function<void()> refresh) : refresh(std::move(refresh)) {}

    void OnAfterFrame() override { refresh(); }

private:
    std::function<void()> refresh;
};

}  // namespace anvil
