/*
 * Checks the small visual parts of a soldier by running frames and reading what they leave behind:
 * texture offsets for the face, position and activity for blood, existence for timed objects.
 * Lifetimes are tested from both sides, shortly before and shortly after they should end.
 */
#include "actors/body_effects.h"

#include <set>

#include "actors/face.h"
#include "engine/core.h"
#include "engine/render/renderer.h"
#include "foundation/global_cache.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using BodyEffectsTest = EngineTest;

// The renderer goes on before the part, and the material is read last, so the result is the one in
// use after the part was added.
template <class Part>
const Material& AddFacePart() {
    SceneObject& object = SceneObject::Create("Face");
    const Renderer& renderer = object.Add<MeshRenderer>();
    object.Add<Part>();
    return *renderer.sharedMaterial;
}

TEST_F(BodyEffectsTest, EyesBlinkBrieflyAndMouthsShowEveryPicture) {
    const Material& eyes = AddFacePart<Eyes>();
    const Material& mouth = AddFacePart<Mouth>();
    int blinks = 0, closedFrames = 0;
    std::set<float> pictures;
    for (int frame = 0; frame < 1800; ++frame) {
        RunFrames();
        closedFrames = eyes.mainTextureOffset.x == 0.5f ? closedFrames + 1 : 0;
        // Counts a blink on its first closed frame, so an eye shut for five frames adds one.
        blinks += closedFrames == 1;
        ASSERT_LE(closedFrames, 7);
        pictures.insert(mouth.mainTextureOffset.y);
    }
    EXPECT_NEAR(blinks, 12, 5);
    EXPECT_EQ(pictures, (std::set<float>{0, 0.25f, 0.5f, 0.75f}));
    // The parts must move a material of their own, or everything drawn with the default one would
    // shift too.
    EXPECT_EQ(DefaultMaterial()->mainTextureOffset, Vector2::ZERO);
}

TEST_F(BodyEffectsTest, ABloodDropFallsAndIsUsedAgain) {
    const Template drop("Drop", [](SceneObject& root) { root.Add<BloodParticle>(); });
    const Ref<SceneObject> first = GlobalCache::bloodParticle.Alloc(drop);
    RunSeconds(1);
    // Half of 9.8 times one second squared is a fall of about 4.9 units.
    EXPECT_NEAR(first->Position().y, -5, 0.2f);
    RunSeconds(4.1f);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(GlobalCache::bloodParticle.Alloc(drop), first.Get());
    RunSeconds(4);
    // A reused drop starts its time anew: it is still there 4 seconds later, though it was first
    // made over 9 seconds ago.
    EXPECT_TRUE(first->IsActive());
}

TEST_F(BodyEffectsTest, AnObjectActivatedOnCreationLivesOutItsLifetime) {
    const Ref<SceneObject> spark = SceneObject::Create("Spark");
    spark->SetActive(false);
    spark->Add<Lifetime>();
    // Longer than the whole lifetime, to show that it does not run while the object is inactive.
    RunSeconds(2);

    Template("Igniter", [&](SceneObject& root) { root.Add<ActiveOnCreate>().list = {spark}; }).Instantiate();
    RunSeconds(0.9f);
    EXPECT_TRUE(spark);
    RunSeconds(0.2f);
    EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace anvil
