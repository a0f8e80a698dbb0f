/*
 * Calls the registration function of each content area in turn, starting with the physics layers,
 * so that one call at startup is enough.
 */
#include "content/content.h"

#include "content/bots/bot.h"
#include "content/devtools/devtools.h"
#include "content/hud/hud.h"
#include "content/maps/maps.h"
#include "content/menu/menu.h"
#include "content/net/online.h"
#include "content/physics_layers.h"
#include "content/player/player.h"

namespace anvil {

void RegisterContent() {
    RegisterPhysicsLayers();
    RegisterMenu();
    RegisterMaps();
    RegisterBots();
    RegisterOnlineTemplates();
    RegisterPlayer();
    RegisterHud();
    RegisterDeveloperTools();
}

}  // namespace anvil
