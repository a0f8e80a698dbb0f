#include "content/content.h"

#include "content/bots/bot.h"
#include "content/maps/maps.h"

namespace anvil {

void RegisterContent() {
    RegisterMaps();
    RegisterBots();
}

}  // namespace anvil
