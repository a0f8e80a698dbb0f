#include "content/content.h"

#include "content/bots/bot.h"
#include "content/maps/maps.h"
#include "content/menu/menu.h"

namespace anvil {

void RegisterContent() {
    RegisterMenu();
    RegisterMaps();
    RegisterBots();
}

}  // namespace anvil
