#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace anvil {

/// A scripted source of bot squads: one of five after every five of three.
class ActorSpawner : public Component {
public:
    /// Its root carries an `AiActorController`.
    Template template_;
    /// Seconds from one squad's orders to the next squad.
    float time = 5;
    /// Each squad digs in, facing the way the spawner does.
    bool digIn = false;
    /// Small squads to come before the next large one.
    int superSpawn = 0;

    void OnFirstFrame() override;

private:
    Routine SpawnSquads();
};

/// Makes a copy of a template at each press of a key, for trying things out.
class Spawner : public Component {
public:
    Key key{};
    Template template_;

    void OnFrame() override;
};

/// Replaces the managers' object, with its `ActorManager`, when its scene starts.
class ManagerSpawner : public Component {
public:
    Template template_;

    void OnCreate() override;
};

}  // namespace anvil
