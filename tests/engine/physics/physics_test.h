/*
 * Builds the simple worlds that physics tests share: a flat or sloping triangle ground, fixed
 * blocks and loose crates. Each helper creates a scene object and returns the component the test
 * needs next.
 */
#pragma once

#include "engine/core.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine/engine_test.h"

namespace anvil {

class PhysicsTest : public EngineTest {
protected:
    /// A square of triangles about the origin, 400 m wide, that rises towards +z by `slope` degrees.
    static MeshCollider& AddGround(float slope = 0) {
        constexpr std::uint32_t CELLS = 100;
        TriangleMesh mesh;
        for (std::uint32_t z = 0; z <= CELLS; ++z)
            for (std::uint32_t x = 0; x <= CELLS; ++x) mesh.vertices.emplace_back(4.0f * x - 200, 0, 4.0f * z - 200);
        // A row holds 101 vertices, so the first cell yields triangles 0, 101, 1 and 1, 101, 102.
        // This winding makes Cross of their edges point up; swapping two corners would turn the
        // ground's face down.
        for (std::uint32_t z = 0; z < CELLS; ++z)
            for (std::uint32_t x = 0; x < CELLS; ++x)
                for (const std::uint32_t corner : {0u, CELLS + 1, 1u, 1u, CELLS + 1, CELLS + 2})
                    mesh.indices.push_back(z * (CELLS + 1) + x + corner);
        return SceneObject::Create("Ground", {}, Quaternion::Euler(-slope, 0, 0)).Add<MeshCollider>(std::move(mesh));
    }

    static BoxCollider& AddBlock(Vector3 position, Vector3 size, Vector3 angles = {}) {
        return SceneObject::Create("Block", position, Quaternion::Euler(angles)).Add<BoxCollider>(size);
    }

    static Rigidbody& AddCrate(Vector3 position, float mass = 10) {
        // The block becomes a moving body by gaining a Rigidbody.
        return AddBlock(position, Vector3::ONE).Object().Add<Rigidbody>(mass);
    }
};

}  // namespace anvil
