/*
 * Builds the desert map: two bases, two outposts, a town and a temple on a plain with mesas and a
 * southern coast. Plan describes the height, clearings and roads, and GroundColor paints the
 * result; both rest on the same functions of position, MesaHeight and Greenery, which keeps
 * colours and plants in step with the land. BuildDesert makes the level from these, adds sites and
 * links, then vehicles, buildings, cover, spawns and plants, and finishes it. The site constants
 * tie it together: nearly everything is placed by offset from them, so moving a site takes its
 * roads and buildings along.
 */
#include "content/kit/palette.h"
#include "content/maps/level.h"
#include "content/maps/maps.h"
#include "content/props/props.h"
#include "foundation/color_scheme.h"
#include "foundation/geometry.h"

namespace anvil {
namespace {

using namespace props;

// West and east mirror each other round the town and the temple.
constexpr Site CAMP{"Camp", "营地", {-175, 45}, 9, 46, TEAM_BLUE};
constexpr Site OASIS{"Oasis", "绿洲", {-90, -85}, 3, 30, TEAM_BLUE};
constexpr Site TEMPLE{"Temple", "神庙", {0, 135}, 15, 56, TEAM_NONE};
constexpr Site TOWN{"Town", "小镇", {0, -5}, 7, 58, TEAM_NONE};
constexpr Site WRECK{"Wreck", "沉船", {90, -85}, 2.6f, 32, TEAM_RED};
constexpr Site OIL_FIELD{"Oil Field", "油田", {175, 45}, 9, 50, TEAM_RED};
// Clearings, worn ground, cover, plant-free zones and the level's own list of sites all run over
// this array, so a new site has to be entered here.
constexpr Site SITES[] = {CAMP, OASIS, TEMPLE, TOWN, WRECK, OIL_FIELD};

// Used twice: Plan sinks the basin here and Greenery grows round it. The middle lies about 47 m
// from the middle of OASIS.
constexpr Vector2 POND(-128, -112);
constexpr Color RED_ROCK = Color::Hex(0xb8704c);

// `radius` reaches the top edge of the lower cliff. The full height begins 7 m further in, and the
// scree ends 18 m outside, before the ragged edge shifts both.
struct Mesa {
    Vector2 center;
    float radius;
    float height;
};

constexpr Mesa MESAS[] = {{{-88, 68}, 17, 24},   {{-108, 58}, 9, 15},  {{62, 78}, 13, 31},    {{104, -30}, 7, 13},
                          {{-205, -62}, 24, 24}, {{207, -58}, 22, 20}, {{-150, 185}, 48, 42}, {{155, 180}, 44, 36},
                          {{-65, 235}, 34, 52},  {{45, 245}, 42, 46},  {{-262, 105}, 30, 34}, {{266, 110}, 30, 44},
                          {{-266, 5}, 18, 28},   {{270, 10}, 20, 26}};

/// 0 on the plain; on a mesa, the height above it, in two steps with a scree at the foot.
float MesaHeight(Vector2 at) {
    const float ragged = 5 * Swell(at, 27);
    float height = 0;
    for (const Mesa& mesa : MESAS) {
        // Signed distance from the edge, negative inside; the noise bends the circle.
        const float beyond = Distance(at, mesa.center) + ragged - mesa.radius;
        // The shares of upper cliff, lower cliff and scree add up to 1. On a mesa 24 m high, the
        // foot of the lower cliff at 4 lies at 3.1 m, the ledge from 0 to -3 at 13.2 m, and the
        // top from -7 inward at 24 m.
        const float share = 0.45f * InverseLerp(-3, -7, beyond) + 0.42f * InverseLerp(4, 0, beyond) +
                            0.13f * InverseLerp(18, 4, beyond);
        // The highest wins where mesas overlap; a sum would pile them up.
        height = Max(height, mesa.height * share);
    }
    return height;
}

float Shape(Vector2 at) {
    constexpr float SEA_BED = -9;
    // The absolute value folds the noise into sharp crests where it crosses zero, at most 0.91 m
    // above the plain.
    const float dunes = 2.6f * (0.35f - std::abs(Swell({at.x + 0.4f * at.y, at.y * 1.7f}, 71)));
    // The land climbs to the north, from 3.5 m at z -110 to 15 m at z 170. At the town's z of -5
    // that makes 7.8 m before swell and dunes.
    const float plain = Lerp(3.5f, 15, InverseLerp(-110, 170, at.y)) + 2.2f * Swell(at, 120) + dunes;
    // The southern shore is a beach, with a bay below each outpost; elsewhere the land ends behind the mesas.
    const float bays = 36 * Mound(at, {115, -170}, 10, 70) + 24 * Mound(at, {-112, -165}, 8, 45);
    const float toSouthShore = at.y + 168 + 16 * Swell(at, 90) - bays;
    const float toFarShore = 318 - Vector2(at.x, at.y - 15).Length() + 10 * Swell(at, 60);
    // Where the two shores are equally far, up to 22 m come off, which rounds the corner between
    // them; the effect ends where the distances differ by 90.
    const float inland =
        Min(toSouthShore, toFarShore) - 22 * Square(Clamp01(1 - std::abs(toSouthShore - toFarShore) / 90));
    // Negative means out at sea; the bed reaches -9 at 26 m from the shore. Both branches give
    // SEA_LEVEL at 0, so land and sea meet without a step.
    if (inland < 0) return Lerp(SEA_LEVEL, SEA_BED, -inland / 26);
    // The land takes 48 m to reach the plain's height. Mesas fade in over the first 12 m, or they
    // would end in a wall at the water.
    return Lerp(SEA_LEVEL, plain, inland / 48) + MesaHeight(at) * InverseLerp(0, 12, inland);
}

LandscapePlan Plan() {
    // The pond is cut into the height itself: -1.6 in the middle, blending back into the land 27 m
    // out.
    LandscapePlan plan{.size = 720, .shape = [](Vector2 at) { return Lerp(Shape(at), -1.6f, Mound(at, POND, 8, 27)); }};
    for (const Site& site : SITES) plan.clearings.push_back(site.Clearing());
    // Roads run from site centre to site centre, so they meet there. The one from {5, -108} starts
    // between two points of the road from OASIS to WRECK and forms a junction with it, which gives
    // both outposts a way north to the town.
    plan.roads = {
        {CAMP.at, CAMP.Offset(0, -45), {-150, -22}, {-128, -58}, OASIS.Offset(-22, 22), OASIS.at},
        {CAMP.at, CAMP.Offset(38, 0), {-112, 4}, TOWN.Offset(-60, 0), TOWN.at},
        {CAMP.at, CAMP.Offset(0, 42), {-128, 104}, {-88, 112}, TEMPLE.Offset(-50, 0), TEMPLE.at},
        {OASIS.at, OASIS.Offset(35, 0), {-20, -112}, {25, -104}, WRECK.Offset(-35, 0), WRECK.at},
        {{5, -108}, TOWN.Offset(0, -58), TOWN.at, TOWN.Offset(0, 50), {-14, 70}, TEMPLE.Offset(0, -50), TEMPLE.at},
        {OIL_FIELD.at, OIL_FIELD.Offset(0, -45), {152, -55}, WRECK.Offset(28, 8), WRECK.at},
        {OIL_FIELD.at, OIL_FIELD.Offset(-50, 0), {98, 22}, TOWN.Offset(55, 0), TOWN.at},
        {OIL_FIELD.at, OIL_FIELD.Offset(0, 45), {120, 100}, {85, 124}, TEMPLE.Offset(50, 0), TEMPLE.at},
    };
    return plan;
}

float Greenery(Vector2 at) {
    // The larger of the two patches counts, so the overlap does not go above 1. Zero away from the
    // pond and the oasis.
    return Max(Mound(at, POND, 26, 50), 0.8f * Mound(at, OASIS.Offset(-8, -8), 22, 46));
}

Color GroundColor(const Landscape& land, Vector3 point, Vector3 normal) {
    const Vector2 at = Extensions::ToVector2XZ(point);
    // Each layer covers those before it, so the order matters: desert, beach, grass, rock, worn
    // ground, and a fine mottle over all.
    Color color = Lerp(Color::Hex(0xe6c78c), Color::Hex(0xd6a96c), InverseLerp(-0.3f, 0.5f, Swell(at, 47)));
    color = Lerp(color, palette::SAND, InverseLerp(2.2f, 1, point.y));
    // Ground at 0.3 m or lower stays sand, which leaves the pond's bed and rim bare.
    color = Lerp(color, Lerp(palette::GRASS_DRY, palette::GRASS, Greenery(at)), point.y > 0.3f ? Greenery(at) : 0);
    const Color strata = Lerp(RED_ROCK, Color::Hex(0xd59a68), 0.5f + 0.5f * std::sin(point.y * 0.55f));
    // Rock shows on slopes, in full from a normal.y of 0.75 down, and on mesas, whose flat tops
    // the slope test alone would miss. The bands repeat about every 11.4 m of height.
    color = Lerp(color, strata, Max(InverseLerp(0.9f, 0.75f, normal.y), InverseLerp(0.5f, 6, MesaHeight(at))));
    float worn = land.RoadShare(at);
    // The middle of a site is as worn as a road, so the roads run into a trodden square.
    for (const Site& site : SITES) worn = Max(worn, Mound(at, site.at, 8, 14));
    color = Lerp(color, Color::Hex(0xb08d68), worn);
    return color.Shaded(1 + 0.035f * Swell(at, 4.3f));
}

void AddVehicles(Level& level) {
    using enum VehicleKind;
    // One pass for each side: `east` flips the x offsets and mirrors the headings. The tank stands
    // at x 165 with heading 170 in the east, and at x -165 with heading 190 in the west. An offset
    // changed here changes for both teams.
    for (const float east : {-1.0f, 1.0f}) {
        const Site& base = east > 0 ? OIL_FIELD : CAMP;
        const Site& outpost = east > 0 ? WRECK : OASIS;
        level.AddVehicle(Jeep, base.Offset(-19 * east, 8), -90 * east);
        level.AddVehicle(Tank, base.Offset(-10 * east, -21), 180 - 10 * east);
        level.AddVehicle(Helicopter, base.Offset(26 * east, 0), -90 * east);
        level.AddVehicle(Quadbike, outpost.Offset(-18 * east, 7), -90 * east);
        level.AddVehicle(Boat, {105 * east, -150}, 180);
    }
    // Outside the loop, so there is one, and it belongs to neither side.
    level.AddVehicle(Jeep, TOWN.Offset(8, -19), 180);
}

void BuildCamp(Furnishing& props) {
    props.Place(RadioMast(), CAMP.Offset(-24, 26));
    props.Place(Hangar(), CAMP.Offset(-24, -26), 90);
    props.Place(Bunker(), CAMP.Offset(30, 24), 80);
    const Prop tents[] = {Tent(palette::CANVAS), Tent(palette::KHAKI), Container(palette::OLIVE)};
    props.LineRoads(tents, 9, CAMP.at, 46);
}

void BuildOilField(Furnishing& props) {
    // Made once and placed twice, as is the tank.
    const Prop derrick = OilDerrick();
    const Prop tank = OilTank();
    props.Place(derrick, OIL_FIELD.Offset(20, 24));
    props.Place(derrick, OIL_FIELD.Offset(-30, -22), 20);
    props.Place(tank, OIL_FIELD.Offset(17, -22), 270);
    props.Place(tank, OIL_FIELD.Offset(35, -22), 300);
    props.Place(Warehouse(palette::RUST), OIL_FIELD.Offset(-25, 27), 180);
    const Prop stores[] = {Container(palette::SLATE), Barrels(palette::RUST), Barrels(palette::POLYMER)};
    props.Surround(stores, 7, OIL_FIELD.at, 18, 46);
}

void BuildTown(Furnishing& props) {
    constexpr Color MUD = Color::Hex(0xd9b483);
    props.Place(DesertTower(), TOWN.Offset(16, 16));
    props.Place(WaterTower(), TOWN.Offset(-36, -34));
    props.Place(Well(), TOWN.Offset(-9, 9));
    const Prop stalls[] = {MarketStall(palette::FIRE), MarketStall(Color::Hex(0x58a9a6)),
                           MarketStall(palette::SIGNAL_YELLOW)};
    props.Surround(stalls, 3, TOWN.at, 11, 18);
    // The order matters: the two calls at the end pick houses by index for the outposts.
    const Prop houses[] = {AdobeHouse({9, 8}, 2, palette::PLASTER),
                           AdobeHouse({8, 7}, 1, MUD),
                           AdobeHouse({9, 9}, 1, palette::WHITE, true),
                           AdobeHouse({11.5f, 7}, 2, MUD),
                           Ruin({11, 8}, MUD.Shaded(0.9f)),
                           AdobeHouse({7, 6}, 1, palette::PLASTER)};
    props.LineRoads(houses, 26, TOWN.at, 60);
    // From index 4 on: the ruin and the small plaster house.
    props.LineRoads(std::span(houses).subspan(4), 3, WRECK.at, 38);
    // Indices 1 and 2: the two single-storey houses of mud and white.
    props.LineRoads(std::span(houses).subspan(1, 2), 2, OASIS.at, 36);
}

void BuildTemple(Furnishing& props) {
    props.Place(StepPyramid(), TEMPLE.Offset(0, 38), 180);
    const Prop columns[] = {Column(7), Column(7), Column(2.6f), Column(7), Column(4.4f)};
    // Counts on across both sides. Each has 9 columns, so the west starts with index 0, a column
    // of 7, and the east with index 4, one of 4.4: the places mirror each other, the heights do
    // not.
    int count = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // The first four offsets run from z -42 to -18 at 9 m from the axis and flank the road
        // that comes in from the south.
        for (const Vector2 offset :
             {Vector2(9, -42), {9, -34}, {9, -26}, {9, -18}, {10, 15}, {18, 10}, {26, 10}, {18, -10}, {26, -10}})
            props.Place(columns[count++ % std::size(columns)], TEMPLE.Offset(offset.x * side, offset.y));
        // The angle comes to 0 in the west and 180 in the east.
        props.Place(Ruin({13, 9}, palette::SAND_DARK), TEMPLE.Offset(30 * side, -27), 90 + 90 * side);
        props.Place(Rampart(14, palette::SAND_DARK), TEMPLE.Offset(33 * side, 25), 25 * side);
    }
}

void BuildCoast(Furnishing& props) {
    props.Place(Shipwreck(), WRECK.Offset(16, -34), 65);
    const Prop cargo[] = {Container(palette::RUST), Container(palette::PINE), Crates()};
    props.Surround(cargo, 5, WRECK.Offset(4, -10), 10, 26);
    const Prop tents[] = {Tent(palette::WHITE), Tent(palette::CLAY)};
    props.Surround(tents, 2, OASIS.at, 18, 30);
}

void AddCover(Level& level) {
    const Prop close[] = {Sandbags(), Crates(),  LowWall(5, palette::SAND_DARK),
                          Sandbags(), Barrier(), Barrels(palette::RUST)};
    const Prop outer[] = {LowWall(8, palette::SAND_DARK), Sandbags(), BurntTruck(), LowWall(6, palette::CLAY),
                          TankTrap()};
    // A list of one, in the form that Surround takes.
    const Prop lamp[] = {LampPost()};
    const Prop tower[] = {WatchTower()};
    // Towers go to the two home bases alone.
    for (const Site& site : {CAMP, OIL_FIELD}) level.Props().Surround(tower, 2, site.at, 26, 42);
    for (const Site& site : SITES) {
        level.Props().Surround(lamp, 2, site.at, 9, 16);
        // Near cover starts at 9, which keeps the crossing in the middle open.
        level.Props().Surround(close, 8, site.at, 9, 24);
        // Far cover starts at 28, beyond the near ring's 24, and reaches 28 past the site's
        // radius.
        level.Props().Surround(outer, 9, site.at, 28, site.radius + 28);
    }
}

void Plant(Level& level) {
    // Either 1 or 0: ground above 1 m with a slope under about 26 degrees. The other rules
    // multiply by it, so nothing they steer grows in water or on cliffs.
    const auto dry = [](Vector3 point, Vector3 normal) { return point.y > 1 && normal.y > 0.9f ? 1.0f : 0.0f; };
    // Copies what it captures, as do the other rules, so none of them depends on the locals of
    // this function.
    const auto wild = [=](Vector3 point, Vector3 normal) {
        const Vector2 at = Extensions::ToVector2XZ(point);
        float share = dry(point, normal) * (1 - Greenery(at));
        // Zero inside every site and back to full 6 m beyond its radius, which keeps wild growth
        // off the buildings.
        for (const Site& site : SITES) share *= 1 - Mound(at, site.at, site.radius, site.radius + 6);
        return share;
    };
    const auto green = [=](Vector3 point, Vector3 normal) {
        return dry(point, normal) * Greenery(Extensions::ToVector2XZ(point));
    };
    const Prop spires[] = {RockSpire(1, RED_ROCK), RockSpire(7, palette::CLAY)};
    const Prop boulders[] = {Boulder(1, RED_ROCK), Boulder(2, palette::CLAY), Boulder(3, palette::SAND_DARK)};
    const Prop palms[] = {Palm(1), Palm(2), Palm(3)};
    const Prop thorns[] = {Cactus(1), Cactus(2), DeadTree(1)};
    const Prop scrub[] = {Bush(1, palette::GRASS_DRY.Shaded(0.85f)), Bush(3, palette::OLIVE)};
    Furnishing& props = level.Props();
    props.Scatter(spires, {.tries = 150, .chance = wild, .leastScale = 0.7f, .mostScale = 1.5f, .room = 9});
    props.Scatter(boulders, {.tries = 1100, .chance = wild, .leastScale = 0.75f, .mostScale = 2, .room = 6});
    // The chance is 0 outside the green patches, so tries that land elsewhere plant nothing.
    props.Scatter(palms, {.tries = 14000, .chance = green, .room = 2.5f});
    // Palms away from the green: along low shores, which with the rule for dry ground means
    // heights from 1 to 2.4 m, and in and round the town. The limit on z keeps them out of the
    // north.
    props.Scatter(palms, {.tries = 2600, .chance = [=](Vector3 point, Vector3 normal) {
                              const bool watered = point.y < 2.4f ||
                                                   Distance(Extensions::ToVector2XZ(point), TOWN.at) < TOWN.radius + 12;
                              return watered && point.z < 70 ? dry(point, normal) : 0;
                          }});
    props.Scatter(thorns, {.tries = 600, .chance = wild, .room = 4});
    props.ScatterFoliage(scrub, {.tries = 1200, .chance = wild, .leastScale = 0.5f, .mostScale = 1, .room = 1.5f},
                         level.Ground().trees);

    level.AddDetail(GrassTuft(), true, [=](Vector3 point, Vector3 normal) {
        // Lush ground gets 2 and open desert 0.2; inside a site that is not green it comes to 0.
        return green(point, normal) * 2 + wild(point, normal) * 0.2f;
    });
    level.AddDetail(Pebble(palette::CLAY), false,
                    [=](Vector3 point, Vector3 normal) { return dry(point, normal) * 0.15f; });
}

}  // namespace

void BuildDesert() {
    Level level(DESERT_SCENE, Plan(), GroundColor, 23);
    for (const Site& site : SITES) level.AddSite(site, Color::Hex(0xd2b890));
    // Each pair stands here once. OASIS and WRECK both link to TOWN without a road of their own:
    // their way is the junction south of the town.
    const std::pair<Site, Site> LINKS[] = {{CAMP, OASIS},  {CAMP, TOWN},       {CAMP, TEMPLE},    {OASIS, TOWN},
                                           {OASIS, WRECK}, {OIL_FIELD, WRECK}, {OIL_FIELD, TOWN}, {OIL_FIELD, TEMPLE},
                                           {WRECK, TOWN},  {TOWN, TEMPLE}};
    for (const auto& [a, b] : LINKS) level.Link(a, b);
    AddVehicles(level);
    // These share one signature, taking the Furnishing; AddCover and Plant need the whole Level
    // and are called by themselves.
    for (const auto build : {BuildCamp, BuildOilField, BuildTemple, BuildCoast, BuildTown}) build(level.Props());
    AddCover(level);
    level.MarkSpawns();
    Plant(level);
    level.Finish({Climate::Arid, -40, SEA_LEVEL, {58, 40, -92}, {0, 16, 10}});
}

}  // namespace anvil
