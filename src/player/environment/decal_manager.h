#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace anvil {

class Mesh;
class ParticleSystem;

/// A battle's marks of hits. It throws drops of blood; marks on surfaces are asked for, but none is placed.
class DecalManager : public Component {
public:
    enum class DecalType { Impact, BloodBlue, BloodRed };

    /// The quads of one type of mark.
    struct MeshData {
        std::shared_ptr<Mesh> mesh;
        std::vector<Vector3> verts;
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        bool meshNeedsUpdating = false;

        void UpdateMesh();
    };

    static constexpr float BLOOD_LAUNCH_SPEED = 2;
    /// How far from the local player a hit still bleeds, along x and along y.
    static constexpr float BLOOD_RANGE = 10;
    /// A wound sheds a drop for every 10 health it takes, offline and online alike: a 300-damage gun sheds 30.
    static constexpr float DAMAGE_PER_BLOOD_DROP = 10;
    /// A drop flies for 5 s: a squad of ten killed beside the player sheds about 100 at once, and a long fight within
    /// his sight a few hundred. Past these bounds a drop is not shown: more would cost memory and frame time, and show
    /// nothing new. So no wound sheds more than can begin in a frame, whatever damage a record claims.
    static constexpr int MAX_LIVE_BLOOD_DROPS = 256;
    static constexpr int MAX_BLOOD_DROPS_PER_FRAME = 128;

    static constexpr LayerMask SCENERY_MASK = 1;
    static constexpr int MAX_DECALS = 16383;
    static constexpr int MAX_VERTS_PER_MESH = 65532;
    static constexpr float MESH_BOUNDS = 9999;
    static constexpr float NORMAL_OFFSET = 0.03f;
    static constexpr float MAX_SCENERY_DISTANCE = 0.2f;

    static inline Ref<DecalManager> instance;

    /// An object with a `BloodParticle` and a renderer.
    Template bloodDropTemplate;

    // For marks on surfaces.
    Template impactTemplate;
    Template bloodTemplate;
    std::vector<Ref<SceneObject>> decalDrawers;
    Ref<ParticleSystem> splatParticleSystem;
    /// For each type.
    int maxVerts = 0;
    std::map<DecalType, int> vertexIndex;
    std::map<DecalType, MeshData> decalMeshData;

    /// One drop in the team's colour, unless the quality is the lowest, the local player far away, or the drops in
    /// flight or begun in this frame at their bound.
    static void AllocBloodDrop(Vector3 point, Vector3 baseVelocity, int team);
    /// The drops of a wound of that damage, each by `AllocBloodDrop`: none for no damage or for one that is not a
    /// number.
    static void Bleed(Vector3 point, Vector3 baseVelocity, int team, float damage);
    static int BloodDropsFor(float damage);

    static void AddDecal(Vector3 /*point*/, Vector3 /*normal*/, float /*size*/, DecalType /*type*/) {}
    static bool CanSpawnDecal(Vector3 /*point*/, Vector3 /*up*/, Vector3 /*right*/, Vector3 /*normal*/) {
        return false;
    }
    void StartGame() {}
    void InitMeshes() {}
    /// Writes over the oldest quad of that type once the store is full.
    void PushQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, DecalType type);

    void OnCreate() override;

    /// Whether one more drop may begin now, and if so counts it.
    static bool BloodDropAllowed();

    static void ResetStatics();

private:
    static inline int dropsFrame = -1;
    static inline int dropsInFrame = 0;
    static inline LogThrottle tooMuchBlood{1};
};

}  // namespace anvil
