/*
 * Builds the command room entirely in code: a single mesh for room and furniture, a lamp over each
 * table, miniature levels on the map table, and a camera with three stations. Tables, lamps,
 * miniatures and the targets of the two table stations derive from the same constants, but the
 * stations' own positions are plain numbers and must be adjusted by hand if a table moves. The
 * miniatures are created before the map, whose connections refer to them.
 */
#include "ai/level_tools.h"
#include "content/environment/side_scenes.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "player/environment/command_room.h"

namespace anvil {
namespace {

using namespace palette;

constexpr float TABLE_HEIGHT = 0.9f;
constexpr Vector3 MAP_TABLE{0, 0, 1};
constexpr Vector3 ECONOMY_TABLE{3, 0, 1.6f};

// The place is measured from the centre of the map table, and its y becomes the scene's z. The map
// sheet reaches 1.15 by 0.7 from the centre, so x = 0.8 plus a base radius of 0.19 still fits.
struct Miniature {
    Vector2 place;
    Color land;
};
constexpr Miniature MINIATURES[] = {
    {{-0.75f, -0.25f}, GRASS}, {{-0.2f, 0.35f}, CLAY}, {{0.25f, -0.3f}, GRASS_DRY}, {{0.8f, 0.25f}, ROCK}};
// Indices into MINIATURES, which form the chain 0-1-2-3. They must stay below the number of
// miniatures, and reordering that table changes which places are joined.
constexpr std::pair<int, int> CONNECTIONS[] = {{0, 1}, {1, 2}, {2, 3}};

void AddTable(MeshBuilder& room, Vector2 size) {
    room.BevelBox({0, TABLE_HEIGHT - 0.06f, 0}, {size.x, 0.1f, size.y}, 0.02f, WOOD);
    // The loop makes the two legs on one side, and the mirror adds the other two.
    room.MirrorX([&] {
        for (const float side : {-1.0f, 1.0f}) {
            room.TaperedBox({size.x / 2 - 0.12f, 0, side * (size.y / 2 - 0.12f)}, {0.07f, 0.07f}, {0.12f, 0.12f},
                            TABLE_HEIGHT - 0.1f, WOOD_DARK);
        }
    });
    room.Cylinder({0, 2.4f, 0}, {0, 3, 0}, 0.012f, BLACK, 4);
    room.Cone({0, 2.25f, 0}, {0, 2.45f, 0}, 0.3f, 0.05f, OLIVE_DARK, 10);
    room.Sphere({0, 2.24f, 0}, 0.09f, Glowing(LAMP));
}

MeshPtr BuildRoom() {
    MeshBuilder room;
    // Eighteen planks of 0.5 cover x from -4 to 5, the same width as the ceiling. The remainder
    // runs 0, 2, 1, so neighbouring planks differ in brightness: 1, 1.12, 1.06.
    for (int plank = 0; plank < 18; ++plank) {
        room.Box({plank * 0.5f - 3.75f, -0.05f, 0}, {0.5f, 0.1f, 8}, WOOD_DARK.Shaded(1 + 0.06f * (plank * 5 % 3)));
    }
    room.Box({0.5f, 3.05f, 0}, {9, 0.1f, 8}, CONCRETE);
    // One wall with its board and papers is drawn three times, turned about the middle of the
    // room. The side towards -z stays open; the camera stations look away from it.
    for (const float yaw : {-90.0f, 0.0f, 90.0f}) {
        room.At({0.5f, 0, -0.5f}, {0, yaw, 0}, [&] {
            room.Box({0, 1.5f, 4.1f}, {9, 3, 0.2f}, CONCRETE);
            room.Box({0, 0.5f, 4}, {9, 1, 0.06f}, OLIVE);
            room.MirrorX([&] { room.Box({2.2f, 1.5f, 3.95f}, {0.25f, 3, 0.2f}, WOOD_DARK); });
            room.Box({0, 1.9f, 3.98f}, {2.2f, 1.1f, 0.05f}, SLATE);
            for (const float x : {-0.7f, -0.1f, 0.6f})
                room.Box({x, 1.9f + x * x * 0.2f, 3.95f}, {0.4f, 0.52f, 0.01f}, PLASTER);
        });
    }
    room.At(MAP_TABLE, [&] {
        AddTable(room, {2.5f, 1.6f});
        room.Box({0, TABLE_HEIGHT - 0.015f, 0}, {2.3f, 0.02f, 1.4f}, Color::Hex(0x3f7f9c));
    });
    room.At(ECONOMY_TABLE, [&] {
        AddTable(room, {1.6f, 1});
        room.BevelBox({0.4f, TABLE_HEIGHT + 0.12f, 0.2f}, {0.5f, 0.26f, 0.3f}, 0.02f, OLIVE);
        room.At({0.1f, TABLE_HEIGHT, -0.2f}, {0, 14, 0}, [&] { room.Box({}, {0.42f, 0.02f, 0.3f}, PLASTER); });
        // The piles grow from 0.05 to 0.17 in height and alternate between two rows. They stand on
        // the board at 0.89.
        for (int pile = 0; pile < 4; ++pile) {
            const Vector3 foot(-0.55f + 0.11f * pile, TABLE_HEIGHT - 0.01f, 0.14f * (pile % 2));
            room.Cylinder(foot, foot + Vector3::UP * (0.05f + 0.04f * pile), 0.045f, Glossy(BRASS), 10);
        }
    });
    return room.Build();
}

// The seed shapes the lumps, so each miniature needs its own. The land uses seed + 9, which keeps
// it different from the sand below: four miniatures use 0 to 3 and 9 to 12.
LevelMiniature& AddMiniature(const Miniature& miniature, unsigned seed) {
    MeshBuilder model;
    model.Lump({}, {0.19f, 0.02f, 0.16f}, SAND, seed, 0.2f, true);
    model.Lump({}, {0.15f, 0.06f, 0.12f}, miniature.land, seed + 9, 0.3f, true);
    model.Cylinder({}, {0, 0.19f, 0}, 0.003f, STEEL, 4);
    model.Sheet({{0, 0.19f, 0}, {0.08f, 0.165f, 0}, {0, 0.14f, 0}}, SIGNAL_RED);
    SceneObject& object =
        SceneObject::Create("Miniature", MAP_TABLE + Vector3(miniature.place.x, TABLE_HEIGHT, miniature.place.y));
    AddMesh(object, model.Build());
    return object.Add<LevelMiniature>();
}

CameraPosition& AddStation(std::string name, Vector3 position, Vector3 target, float turnHorizontal) {
    SceneObject& object = SceneObject::Create(std::move(name), position);
    object.LookAt(target);
    auto& station = object.Add<CameraPosition>();
    station.turnHorizontal = turnHorizontal;
    return station;
}

}  // namespace

void BuildCommandRoomScene() {
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientSky = settings.ambientEquator = settings.ambientGround = Color::Hex(0x5c5f6e);
    AddMesh(SceneObject::Create("Room"), BuildRoom());
    for (const Vector3 table : {MAP_TABLE, ECONOMY_TABLE}) {
        // The bulb ends at 2.24 - 0.09 = 2.15, so a light at 2.1 sits just below it, clear of the
        // shade.
        auto& lamp = SceneObject::Create("Lamp", table.WithY(2.1f)).Add<Light>();
        lamp.color = LAMP;
        lamp.intensity = 0.8f;
        lamp.range = 4.5f;
    }

    std::vector<Ref<LevelMiniature>> levels;
    // The number of miniatures made so far serves as the seed, and the order here gives
    // CONNECTIONS its indices.
    for (const Miniature& miniature : MINIATURES) levels.emplace_back(AddMiniature(miniature, levels.size()));
    SceneObject& map = SceneObject::Create("Command Map");
    auto& data = map.Add<CommandMapData>();
    data.nodeRadius = 0.2f;
    for (const auto& [from, to] : CONNECTIONS) data.levelConnections.push_back({levels[from], levels[to]});
    AddMesh(map, nullptr, UnlitMaterial(SIGNAL_YELLOW)).OwnMaterial().doubleSided = true;
    // Added last, when the data and the renderer on the same object are in place.
    map.Add<CommandMap>();

    SceneObject& camera = SceneObject::Create("Camera");
    camera.tag = Camera::MAIN_TAG;
    camera.Add<Camera>().clear = CameraClear::SolidColor;
    auto& rig = camera.Add<CommandRoomCamera>();
    rig.defaultCameraPosition = AddStation("Default Station", {0.4f, 1.7f, -2.2f}, {0.9f, 1.2f, 1}, 50);
    rig.commandMapCameraPosition = AddStation("Map Station", {0, 2, -0.1f}, MAP_TABLE.WithY(TABLE_HEIGHT), 20);
    rig.economyTableCameraPosition =
        AddStation("Economy Station", {2.7f, 1.7f, 0.4f}, ECONOMY_TABLE.WithY(TABLE_HEIGHT), 20);
}

}  // namespace anvil
