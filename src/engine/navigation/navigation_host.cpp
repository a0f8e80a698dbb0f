/*
 * Gives each graph its scan from the shared cache, scanning only where the cache has no entry yet;
 * a fresh scan clears it first.
 */
#include "engine/navigation/navigation_host.h"

namespace anvil {

void NavigationHost::Scan() {
    cachedScan->clear();
    LoadCachedScan();
}

void NavigationHost::LoadCachedScan() {
    ++generation;
    for (std::size_t index = 0; index < graphs.size(); ++index) {
        if (index == cachedScan->size()) cachedScan->push_back(graphs[index]->Scan());
        graphs[index]->Install((*cachedScan)[index]);
    }
}

}  // namespace anvil
