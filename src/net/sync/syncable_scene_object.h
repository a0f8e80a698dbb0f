#pragma once

#include <cstdint>

#include "net/sync/syncable_base.h"

namespace anvil {

/// The server's id on a thrown pack or grenade, by which it removes the object on every client.
class SyncableSceneObject : public SyncableBase {
public:
    enum class Type : std::uint8_t { none = 0, medicpack = 1, ammopack = 2, grenade = 3 };
    /// The first field of a `sync_sceneobject` command.
    enum class Opt : std::uint8_t { none = 0, spawn = 1, use = 2, effect = 3, del = 4 };

    void SyncDel();

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace anvil
