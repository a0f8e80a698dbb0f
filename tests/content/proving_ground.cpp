/*
 * Assembles a scene from plain blocks in which physics, animation, particles, navigation and
 * widgets run side by side. Build places everything and stores the objects that others want to
 * look at in the struct's fields. What happens afterwards is driven by small per-frame scripts
 * attached to the objects: they push the capsule, drive the cart's wheels and draw the path. The
 * navigation graph is scanned by such a script on its first frame, so a path exists only after the
 * scene has run.
 */
#include "content/proving_ground.h"

#include "content/environment/environment.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core.h"
#include "engine/navigation/nav_mesh_graph.h"
#include "engine/navigation/navigation_host.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/widgets/gui.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

using namespace palette;

constexpr int MOVING_LAYER = 10;

/// Runs a piece of the scene's script every frame.
class Script : public Component {
public:
    // The step is kept as long as the component, so whatever it captures by reference must live as
    // long too.
    explicit Script(std::function<void()> step) : step(std::move(step)) {}
    void OnFrame() override { step(); }

private:
    std::function<void()> step;
};

class Clock : public Component {
public:
    void OnGui() override { Gui::Label({10, 10, 220, 30}, Format("时间 Time {:.1f}", Time::SinceSceneLoad())); }
};

// One body plan shared by the ragdoll and the marching figure. The joint is given in the standing
// body's space with the feet near 0, the center relative to the joint. The head, for example, has
// its joint at 1.5 and its middle at 1.5 + 0.17 = 1.67.
struct Limb {
    const char* name;
    // Index into LIMBS, or -1 for the root. A parent has to stand before its children, because the
    // ragdoll looks it up among the bodies already made.
    int parent;
    Vector3 joint;
    Vector3 center;
    Vector3 size;
};
// The order counts: AddFigure picks the head as bone 1 and pairs the arms and legs by their
// indices 2 to 5.
constexpr Limb LIMBS[] = {
    {"Trunk", -1, {0, 0.9f, 0}, {0, 0.3f, 0}, {0.42f, 0.6f, 0.24f}},
    {"Head", 0, {0, 1.5f, 0}, {0, 0.17f, 0}, {0.24f, 0.28f, 0.24f}},
    {"Left Arm", 0, {-0.3f, 1.45f, 0}, {0, -0.3f, 0}, {0.13f, 0.64f, 0.13f}},
    {"Right Arm", 0, {0.3f, 1.45f, 0}, {0, -0.3f, 0}, {0.13f, 0.64f, 0.13f}},
    {"Left Leg", 0, {-0.12f, 0.9f, 0}, {0, -0.46f, 0}, {0.17f, 0.86f, 0.17f}},
    {"Right Leg", 0, {0.12f, 0.9f, 0}, {0, -0.46f, 0}, {0.17f, 0.86f, 0.17f}},
};

// The center shifts mesh and collider alike but not the object's origin. A limb therefore turns
// about its joint and not about its middle.
SceneObject& AddBlock(Vector3 position, Vector3 size, Color color, Vector3 angles = {}, Vector3 center = {}) {
    SceneObject& block = SceneObject::Create("Block", position, Quaternion::Euler(angles));
    MeshBuilder model;
    model.BevelBox(center, size, 0.03f, color);
    AddMesh(block, model.Build());
    block.Add<BoxCollider>(size, center);
    return block;
}

SceneObject& AddWalker(Vector3 position) {
    SceneObject& walker = SceneObject::Create("Capsule", position);
    MeshBuilder model;
    // The cylinder's half length of 0.6 plus the cap radius of 0.3 puts the middle 0.9 above the
    // soles.
    model.Cylinder({0, -0.6f, 0}, {0, 0.6f, 0}, 0.3f, SIGNAL_YELLOW, 12);
    for (const float y : {-0.6f, 0.6f}) model.Sphere({0, y, 0}, 0.3f, SIGNAL_YELLOW, 12);
    AddMesh(walker, model.Build());
    // The stopping place is worked out once, from the starting position. The downward 3 is applied
    // even when standing still, which brings the capsule down and keeps it on the ground. Starting
    // at z = 0 it halts at about z = 4, the middle of the step.
    walker.Add<Script>([&walker, &controller = walker.Add<CharacterController>(), stop = position.z + 4] {
        controller.Move(Vector3(0, -3, walker.Position().z < stop ? 1.5f : 0) * Time::Delta());
    });
    return walker;
}

void AddFire(Vector3 position) {
    auto& fire = SceneObject::Create("Fire", position, Quaternion::Look(Vector3::UP)).Add<ParticleSystem>();
    fire.playOnAwake = true;
    // Three layers: smoke that grows and fades out, a short-lived additive flame, and small
    // stretched sparks.
    fire.emitters = {{.rate = 8,
                      .lifetime = 3,
                      .speed = 1.6f,
                      .cone = 12,
                      .offset = {0, 0, 0.8f},
                      .size = 0.6f,
                      .growth = 3,
                      .startColor = SMOKE,
                      .endColor = ROCK.WithAlpha(0)},
                     {.additive = true,
                      .rate = 25,
                      .lifetime = 0.6f,
                      .speed = 1.8f,
                      .cone = 25,
                      .size = 0.7f,
                      .startColor = FIRE,
                      .endColor = SIGNAL_RED.WithAlpha(0)},
                     {.shape = ParticleShape::Glow,
                      .additive = true,
                      .rate = 20,
                      .speed = 5,
                      .cone = 35,
                      .gravity = 0.6f,
                      .size = 0.08f,
                      .stretch = 0.05f,
                      .startColor = LAMP}};
}

void AddWidgets() {
    using namespace ui;
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Clock>();
    SceneObject& panel = AddPanel(canvas, "Panel", RightColumn(8, 290, 8)).Object();
    float down = -56;
    // Each call moves down by 66 before using the value, so the rows start at 10, 76, 142 and so
    // on. The order of the statements below is the layout; a call more or less shifts all that
    // follows.
    const auto row = [&] { return TopRow(down += 66, theme::FINGER, 12); };
    const auto both = [](const std::string& text) { return Words{text, text}; };

    AddText(panel, "Text", row(), "试验场 Proving ground", theme::HEADING);
    AddButton(panel, "Button", row(), both("按钮 Button"), ButtonKind::Primary, Icon::Play);
    AddSwitch(panel, "Switch", row(), both("开关 Toggle"), Icon::Moon);
    SceneObject& choices = AddBox(panel, "Choices", row());
    AddChoice(choices, "First", Cell(0, 2, 8), both("甲 One")).SetOn(true);
    AddChoice(choices, "Second", Cell(1, 2, 8), both("乙 Two"));
    AddDropdown(panel, "Dropdown", row(), both("低 Low_高 High"));
    AddInput(panel, "Input", row(), "输入 Input ∞");
    AddSlider(panel, "Slider", row(), 0, 10, 4);

    // Seven rows have ended at 406, which puts the scroll view at 472.
    ScrollView& scroll = AddScrollView(panel, "Scroll", TopRow(down + 66, 140, 12));
    SceneObject& content = scroll.content->Object();
    // The content is 260 high in a view of 140, so there is something to scroll and to clip.
    SetPlace(content, TopRow(0, 260));
    AddPicture(content, "Image", At(TOP_LEFT, {}, {110, 70}), IconSprite(Icon::Tank));
    Bitmap checks(2, 2, Pixel::From(theme::BLUE));
    checks.At(0, 0) = checks.At(1, 1) = Pixel::From(theme::RED);
    AddRawImage(content, "Raw Image", At(TOP_RIGHT, {-24, 0}, {110, 70}), MakeTexture(checks));
    AddText(content, "Story", Fill(0, 80, 24, 0), "滚动视图里的文字会被裁剪。 Text in a scroll view is clipped.",
            theme::PARAGRAPH);
}

}  // namespace

void ProvingGround::Build() {
    DebugLines::shown = true;
    AddDaylight(Climate::Coastal, 50);
    AddSea(Climate::Coastal, -0.8f);
    AddCamera({5, 7.5f, -11}, {5, 0, 5}, 55);
    // Centred at -1 and 2 thick, so its top is the ground level 0 that the other positions count
    // from.
    AddBlock({2, -1, 7}, {26, 2, 22}, GRASS);
    // Tilted 11 degrees, the ramp's near upper edge lies at 0.9 - 6 sin 11° + 0.2 cos 11°, about
    // -0.05. It dips just under the grass, so the cart's wheels meet no lip.
    AddBlock({-5, 0.9f, 10}, {4, 0.4f, 12}, CONCRETE, {-11, 0, 0});
    AddBlock({3.5f, STEP_HEIGHT / 2, 4}, {2, STEP_HEIGHT, 3}, CONCRETE);
    AddPath();

    AddRagdoll({-1, 2, 0});
    AddCart({-5, 0.7f, 0});
    capsule = AddWalker({3.5f, 1, 0});
    AddFigure({1.5f, 0, -1});
    AddFire({0, 0, 9});
    AddWidgets();
}

void ProvingGround::AddRagdoll(Vector3 position) {
    const Vector3 tilt(70, 120, 10);
    for (const Limb& limb : LIMBS) {
        // The same tilt turns the joint's offset and the part itself, so the limbs start out
        // fitted together as one leaning body.
        SceneObject& part =
            AddBlock(position + Quaternion::Euler(tilt) * limb.joint, limb.size, SIGNAL_RED, tilt, limb.center);
        part.SetLayer(MOVING_LAYER);
        auto& body = part.Add<Rigidbody>(limb.parent < 0 ? 25 : 8);
        body.inertiaScale = 8;
        body.angularDrag = 0.8f;
        // Stored in the order of LIMBS, which makes the parent index valid here. This relies on
        // the list being empty before the first limb.
        ragdoll.emplace_back(body);
        if (limb.parent < 0) continue;
        auto& joint = part.Add<ConfigurableJoint>();
        joint.connectedBody = ragdoll[limb.parent];
        joint.highLimit = {60, 20, 50};
        joint.lowLimit = -joint.highLimit;
    }
}

void ProvingGround::AddCart(Vector3 position) {
    SceneObject& hull = AddBlock(position, {1.5f, 0.4f, 2.8f}, OLIVE);
    hull.SetLayer(MOVING_LAYER);
    cart = hull.Add<Rigidbody>(1200);
    MeshBuilder tyre;
    tyre.Cylinder({-0.12f, 0, 0}, {0.12f, 0, 0}, 0.4f, RUBBER, 12);
    // All four wheels are driven and braked alike.
    for (const Vector3 hub : {Vector3(-0.9f, -0.2f, -1), {0.9f, -0.2f, -1}, {-0.9f, -0.2f, 1}, {0.9f, -0.2f, 1}}) {
        auto& wheel = hull.AddChild("Wheel", hub).Add<WheelCollider>();
        SceneObject& shown = wheel.Object().AddChild("Tyre");
        AddMesh(shown, tyre.Build());
        // The captured names are references, so the script still reaches the objects after this
        // function has returned. Braking is a copy of its own for each wheel, and changing it
        // needs mutable.
        shown.Add<Script>([&, braking = false]() mutable {
            // Once set it stays set. A cart that slides back below z = 9 keeps its brakes on and
            // does not start to drive again.
            braking |= hull.Position().z > 9;
            wheel.motorTorque = braking ? 0 : 330;
            wheel.brakeTorque = braking ? 3000 : 0;
            // The collider has no mesh of its own here; the tyre is put where suspension and spin
            // have brought the wheel.
            shown.SetPose(wheel.WorldPosition(), wheel.WorldRotation());
        });
    }
}

void ProvingGround::AddFigure(Vector3 position) {
    figure = SceneObject::Create("Figure", position, Quaternion::Euler(0, 120, 0));
    MeshBuilder model;
    AnimationClip march;
    std::vector<Ref<SceneObject>> bones;
    for (const Limb& limb : LIMBS) {
        // Taken before the bone is added, so it equals the limb's index and the place in the list
        // given to Bind.
        const int bone = static_cast<int>(bones.size());
        bones.emplace_back(figure->AddChild(limb.name, limb.joint));
        const Paint paint = bone == 1 ? Paint(SKIN) : TeamPaint();
        // The mesh is modelled in the figure's space, hence joint plus center, while the bone
        // object sits at the joint alone.
        model.OnBone(bone, [&] { model.BevelBox(limb.joint + limb.center, limb.size, 0.03f, paint); });
        // Left arm and right leg swing together, against the other pair. The last key equals the
        // first, so the loop of one second has no jump; trunk and head stay still.
        const Vector3 swing(bone == 2 || bone == 5 ? 35 : -35, 0, 0);
        if (bone > 1) march.Turn(limb.name, {{0, swing}, {0.5f, -swing}, {1, swing}});
    }
    auto& skin = figure->Add<SkinnedMeshRenderer>();
    skin.mesh = model.Build();
    skin.sharedMaterial = LitMaterial(Color::BLUE);
    skin.Bind(bones);
    figure->Add<Animator>(MakeAnimatorController({AnimatorLayer().State("March", march.Loop())}));
}

void ProvingGround::AddPath() {
    // Half its height above the ground, so it stands on it, reaching from x = 6 to x = 10.
    AddBlock(WALL.WithY(0.75f), {4, 1.5f, 0.6f}, BRICK);
    SceneObject& object = SceneObject::Create("Navigation");
    auto& host = object.Add<NavigationHost>();
    auto& graph = host.AddGraph<NavMeshGraph>();
    graph.forcedBounds = Bounds::Around(WALL, {12, 6, 18});
    graph.cellSize = 0.2f;
    graph.tileCells = 16;
    seeker = object.Add<Seeker>();
    object.Add<Script>([this, &host] {
        // An empty path marks the first frame, when the blocks are all in place for the scan.
        // Scanning and asking happen once.
        if (!path) {
            host.Scan();
            AskForPath();
        }
        const std::vector<Vector3>& points = path->vectorPath;
        // Starting at 1 means that a path still without points, or with a single one, draws
        // nothing.
        for (std::size_t next = 1; next < points.size(); ++next) {
            DebugLines::Draw(points[next - 1].WithY(0.1f), points[next].WithY(0.1f), Color::YELLOW);
        }
    });
}

void ProvingGround::AskForPath() {
    // Both ends lie at x = 7.5, which is 1.5 from the wall's left end and 2.5 from its right. The
    // left way round is shorter and is taken first.
    path = seeker->StartPath(WALL + Vector3(-0.5f, 0, -7), WALL + Vector3(-0.5f, 0, 7), 1);
}

void ProvingGround::PenalisePath() {
    // Needs a scanned graph, so at least one frame must have run. Nodes left of the wall's middle
    // with z between 6 and 10 become dear but stay walkable. The new path replaces the old one in
    // the field, where the drawing script picks it up.
    NavigationHost::active->Graph(0)->VisitNodes([](NavNode& node) {
        if (node.Position().x < WALL.x && std::abs(node.Position().z - WALL.z) < 2) node.penalty = 200000;
        return true;
    });
    AskForPath();
}

}  // namespace anvil
