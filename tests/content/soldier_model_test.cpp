/*
 * Draws one soldier at growing distances and compares draw calls and triangles with those of an
 * empty frame. The differences are the soldier's own cost.
 */
#include "content/soldier/model.h"

#include <gtest/gtest.h>

#include "content/soldier/soldier.h"
#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

class SoldierModel : public EngineTest {};

// Two hundred soldiers in a battle: those a little way off must cost a fraction of a near one.
TEST_F(SoldierModel, FartherSoldiersAreDrawnWithFewerTrianglesAndNearOnesInFull) {
    QualitySettings::SetLevel(0);
    AddCamera({0, 1.2f, 0}, {0, 1.2f, 1}, 60);
    Graphics::DrawFrame();
    // Must be taken before the soldier exists, since it is subtracted from each later frame.
    const Graphics::Statistics empty = Graphics::LastFrame();
    // Turned round to face the camera, which looks along positive z.
    SceneObject& soldier = SceneObject::Create("Soldier", {}, Quaternion::Euler(0, 180, 0));
    BuildSoldierFigure(soldier);

    const int face = soldier::EyesPart(true).mesh->TriangleCount() + soldier::MouthPart().mesh->TriangleCount();
    const int near = soldier::BodyMesh()->TriangleCount() + face;
    struct Case {
        float distance;
        int calls;
        int leastTriangles;
        int mostTriangles;
    };
    // Equal bounds at 4 m demand the full count of body, eyes and mouth. At 16 m at most 60
    // percent may remain, so 5000 triangles would have to drop to 3000. From 35 m on, one call
    // must draw the whole soldier.
    const Case cases[] = {
        {4, 3, near, near},
        {16, 3, 0, near * 6 / 10},
        {35, 1, 0, 200},
        {70, 1, 0, 100},
    };
    for (const Case& test : cases) {
        soldier.SetPosition({0, 0, test.distance});
        Graphics::DrawFrame();
        const int calls = Graphics::LastFrame().drawCalls - empty.drawCalls;
        const int triangles = Graphics::LastFrame().triangles - empty.triangles;
        EXPECT_EQ(calls, test.calls) << "at " << test.distance << " m";
        EXPECT_GE(triangles, test.leastTriangles) << "at " << test.distance << " m";
        EXPECT_LE(triangles, test.mostTriangles) << "at " << test.distance << " m";
    }
}

}  // namespace
}  // namespace anvil
