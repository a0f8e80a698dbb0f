#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace anvil {

/// A coarse grid over the infantry mesh that holds each cell's height above the ground. It stands beside the
/// `NavigationHost`. The static lookups need an instance that has been generated.
class DistanceField : public Component {
public:
    static constexpr float CELL_SIZE = 5;
    static inline Ref<DistanceField> instance;

    struct Coordinate {
        int x = 0;
        int y = 0;
        int z = 0;
    };

    int width = 0;
    int height = 0;
    int depth = 0;
    /// In cells.
    std::vector<std::uint8_t> field;
    Bounds bounds;

    void FindBounds();
    void Generate();

    static Vector3 CoordinateToPosition(int x, int y, int z);
    static Coordinate PositionToCoordinate(Vector3 position);
    static int CoordinateToIndex(int x, int y, int z);
    static int PositionToIndex(Vector3 position);
    static float DistanceAtPosition(Vector3 position);

    void OnCreate() override;
};

/// Marks the playable area: a box round its object, with the object's scale as its size.
class LevelBounds : public Component {
public:
    static inline Ref<LevelBounds> instance;

    Bounds bounds;

    void SetupBounds();
    /// True everywhere in a level without bounds.
    static bool IsInside(Vector3 point) { return !instance || instance->bounds.Contains(point); }

    void OnCreate() override;
};

/// Marks a level's model on the command-room map.
class LevelMiniature : public Component {};

/// Lets a battle scene run without the menu, by making the managers when there are none.
class LevelTester : public Component {
public:
    static void InstantiateManagers();

    void OnCreate() override;
};

}  // namespace anvil
