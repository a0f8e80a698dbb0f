#include "content/maps/maps.h"

#include "engine/scene/scenes.h"

namespace anvil {

void RegisterMaps() {
    // Every build index from 2 up starts a battle.
    Scenes::Register(ISLAND_SCENE, 2, BuildIsland);
    Scenes::Register(DESERT_SCENE, 3, BuildDesert);
}

}  // namespace anvil
