#include "content/content.h"

#include "content/maps/maps.h"

namespace anvil {

void RegisterContent() {
    RegisterMaps();
}

}  // namespace anvil
