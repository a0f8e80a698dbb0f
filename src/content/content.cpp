#include "content/content.h"

#include "content/maps/maps.h"
#include "content/bots/bot.h"

namespace anvil {

void RegisterContent() {
    RegisterMaps();
    RegisterBots();
}

}  // namespace anvil
