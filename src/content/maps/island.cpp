/*
 * Builds the island map from a table of sites that terrain, ground colours, props and plants all
 * share, so moving a site moves most of what belongs to it. Shape and Plan describe the land,
 * GroundColor paints it, and the Build functions set landmarks by hand before filling in around
 * them. BuildIsland runs these steps in order, from fixed pieces to cover and finally plants,
 * because each later step takes only the ground that is still free.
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

// Each side has a base and an outpost; three neutral points lie on the line between them.
constexpr Site HARBOUR{"Harbour", "港口", {-165, -90}, 2.4f, 46, TEAM_BLUE};
constexpr Site FARM{"Farm", "农场", {-120, 50}, 8, 38, TEAM_BLUE};
constexpr Site FORT{"Fort", "要塞", {-15, 140}, 19, 33, TEAM_NONE};
constexpr Site VILLAGE{"Village", "村庄", {0, 0}, 10, 56, TEAM_NONE};
constexpr Site BEACH{"Beach", "海滩", {10, -140}, 2.6f, 32, TEAM_NONE};
constexpr Site LIGHTHOUSE{"Lighthouse", "灯塔", {130, -60}, 10, 36, TEAM_RED};
constexpr Site AIRFIELD{"Airfield", "机场", {160, 95}, 6, 52, TEAM_RED};
// Loops over this table level the ground, clear the woods, wear the soil and place cover. Its
// order also decides which site gets its cover first, and so how the random draws fall.
constexpr Site SITES[] = {HARBOUR, FARM, FORT, VILLAGE, BEACH, LIGHTHOUSE, AIRFIELD};

// Shared by the hill in Shape and the mast on top of it.
constexpr Vector2 RADIO_HILL(72, 62);
constexpr Vector2 QUAY(-168, -136);
// 32 east of the airfield's centre. The levelled ground and the runway pieces both use it.
constexpr float RUNWAY_X = 192;
// Sand gives way to grass around this height, and plants start one unit above it.
constexpr float BEACH_TOP = 1.7f;

// Gives the raw height at a point. `land` runs from 0 at sea to 1 well inland and blends the sea
// bed, the strand and the hills.
float Shape(Vector2 at) {
    constexpr float SEA_BED = -9;
    // An oval from the harbour to the airfield, with a ragged shore.
    const Vector2 axis = (AIRFIELD.at - HARBOUR.at).Normalized();
    // Equals 1 on an oval with half axes of 272 along the line between the two bases and 222
    // across it.
    const float reach = Vector2(Dot(at, axis) / 272, Extensions::Cross(axis, at) / 222).Length();
    // The swapped bounds make land fall as reach grows: 1 at 0.74, 0 at 1.04. The two swells shift
    // that edge in and out.
    float land = InverseLerp(1.04f, 0.74f, reach + 0.07f * Swell(at, 110) + 0.025f * Swell(at, 37));
    // Three bays bitten out of the oval. This one is deep water for the boat off the quay, which
    // lies 43 from its middle, within the full cut of 52.
    land *= 1 - Mound(at, {-160, -205}, 52, 84);
    land *= 1 - Mound(at, {5, -235}, 40, 85);
    land *= 1 - Mound(at, {215, -105}, 35, 65);

    float inland = 7.5f + 4 * Swell(at, 95) + 1.1f * Swell(at, 31);
    // Hills add up where they overlap, and the swell roughens their flanks in proportion to their
    // height.
    const auto hill = [&](Vector2 center, float radius, float height) {
        inland += height * Mound(at, center, 0, radius) * (1 + 0.22f * Swell(at, 23));
    };
    // Lifts the middle from about 7.5 to 18.5, close to the fort's own height of 19, so that its
    // clearing needs little levelling.
    hill(FORT.at, 100, 11);
    hill(RADIO_HILL, 52, 17);
    hill({-78, -52}, 46, 13);
    hill({-92, 132}, 50, 19);
    hill({75, 172}, 48, 15);
    hill({82, -118}, 34, 8);
    hill({-190, 0}, 42, 11);
    // A wide, shallow strand where the land meets the water.
    constexpr float SHORE = 0.4f;
    // The root makes the bottom rise fast and then flatten out: a land of 0.1 gives -3.9, and 0.4
    // gives 1.2. The next line starts at 1.2 too, so the two meet without a step.
    if (land < SHORE) return Lerp(SEA_BED, 1.2f, std::sqrt(land / SHORE));
    return SmoothStep(1.2f, inland, InverseLerp(SHORE, 1, land));
}

LandscapePlan Plan() {
    LandscapePlan plan{.size = 620, .shape = Shape};
    for (const Site& site : SITES) plan.clearings.push_back(site.Clearing());
    // Five circles of radius 18, 25 apart, overlap into one level strip from z 27 to 163. The
    // runway pieces cover 35 to 155.
    for (const float z : {45.0f, 70.0f, 95.0f, 120.0f, 145.0f})
        plan.clearings.push_back({{RUNWAY_X, z}, 18, AIRFIELD.height});
    // Most roads run from centre to centre through points at the edges of the sites. The one from
    // the beach stops at the lighthouse's western edge, where the village road already leads in.
    // The links in BuildIsland follow these same roads, so change both together.
    plan.roads = {
        {HARBOUR.at, HARBOUR.Offset(0, 45), {-140, 5}, FARM.Offset(0, -30), FARM.at},
        {HARBOUR.at, HARBOUR.Offset(50, 0), {-65, -112}, BEACH.Offset(-35, 0), BEACH.at},
        {FARM.at, FARM.Offset(35, 0), {-62, 0}, VILLAGE.at, {60, 0}, LIGHTHOUSE.Offset(-35, 0), LIGHTHOUSE.at},
        {FARM.at, FARM.Offset(0, 32), {-68, 92}, FORT.Offset(-40, 0), FORT.at},
        {FORT.at, FORT.Offset(0, -45), {5, 62}, VILLAGE.at, {0, -55}, BEACH.Offset(0, 35), BEACH.at},
        {FORT.at, FORT.Offset(45, 0), {80, 118}, AIRFIELD.Offset(-45, 0), AIRFIELD.at},
        {BEACH.at, BEACH.Offset(32, 0), {62, -92}, LIGHTHOUSE.Offset(-35, 0)},
        {LIGHTHOUSE.at, LIGHTHOUSE.Offset(0, 35), {150, 15}, AIRFIELD.Offset(0, -45), AIRFIELD.at},
    };
    return plan;
}

/// 0 in the open, 1 in the depth of a wood.
float Woodland(Vector2 at) {
    // GroundColor and the pines both read this, which is why dark ground lies under the woods.
    float wood = InverseLerp(0.02f, 0.3f, Swell(at, 83));
    // Thins the wood toward each site. Round the village, with its radius of 56, that happens
    // between 70 and 44.8 from the centre.
    for (const Site& site : SITES) wood *= 1 - Mound(at, site.at, site.radius * 0.8f, site.radius + 14);
    return wood;
}

// A field of 40 by 52 west of the farm. BuildFarm repeats its centre for the hay and for the
// reserved circle.
bool IsWheat(Vector2 at) {
    const Vector2 offset = at - FARM.Offset(-48, 4);
    return std::abs(offset.x) < 20 && std::abs(offset.y) < 26;
}

// Layers go on from the bottom up, and each covers those before it. Worn soil comes after rock, so
// a road stays visible on a steep slope.
Color GroundColor(const Landscape& land, Vector3 point, Vector3 normal) {
    const Vector2 at = Extensions::ToVector2XZ(point);
    Color color = Lerp(palette::GRASS, palette::GRASS_DRY, InverseLerp(0.1f, 0.8f, Swell(at, 57)));
    color = Lerp(color, palette::GRASS_DARK, Woodland(at) * 0.85f);
    // Replaces the grass outright instead of blending. The sine draws furrows about 6.3 apart.
    if (IsWheat(at)) color = Color::Hex(0xcfb05a).Shaded(1 + 0.06f * std::sin(at.x));
    color = Lerp(color, palette::SAND, InverseLerp(BEACH_TOP + 0.5f, BEACH_TOP - 0.2f, point.y));
    color = Lerp(color, palette::SAND, Mound(at, BEACH.Offset(0, -12), 30, 42));
    // Rock starts to show at a slope of about 28 degrees and is complete at 37.
    color = Lerp(color, palette::ROCK, InverseLerp(0.88f, 0.8f, normal.y));
    float worn = land.RoadShare(at);
    for (const Site& site : SITES) worn = Max(worn, Mound(at, site.at, 8, 14));
    color = Lerp(color, Lerp(palette::DIRT, palette::SAND_DARK, 0.55f), worn);
    color = Lerp(color, palette::CONCRETE.Shaded(0.9f), Mound(at, HARBOUR.Offset(0, -12), 34, 40));
    return color.Shaded(1 + 0.05f * Swell(at, 4.3f));
}

// The last number is the yaw. The jeeps and tanks of the two bases, and the quadbikes of the two
// outposts, mirror each other: offset (19, 8) at 90 becomes (-19, -8) at 270. Keep such pairs in
// step, so that neither side gains.
void AddVehicles(Level& level) {
    using enum VehicleKind;
    level.AddVehicle(Jeep, HARBOUR.Offset(19, 8), 90);
    level.AddVehicle(Tank, HARBOUR.Offset(-9, 21), 10);
    level.AddVehicle(Helicopter, HARBOUR.Offset(-27, 4), 45);
    level.AddVehicle(Boat, QUAY + Vector2(8, -26), 150);
    level.AddVehicle(Jeep, AIRFIELD.Offset(-19, -8), 270);
    level.AddVehicle(Tank, AIRFIELD.Offset(9, -21), 190);
    level.AddVehicle(Helicopter, AIRFIELD.Offset(2, 27), 225);
    level.AddVehicle(Boat, LIGHTHOUSE.Offset(30, -45), 170);
    level.AddVehicle(Quadbike, FARM.Offset(18, 7), 90);
    level.AddVehicle(Quadbike, LIGHTHOUSE.Offset(-18, -7), 270);
    level.AddVehicle(Jeep, VILLAGE.Offset(8, -19), 180);
    level.AddVehicle(Boat, BEACH.Offset(-5, -62), 180);
}

void BuildHarbour(Furnishing& props) {
    props.Place(Warehouse(Color::Hex(0x6f8c9c)), HARBOUR.Offset(24, 26), 180);
    props.Place(Warehouse(palette::BRICK), HARBOUR.Offset(-28, -22), 70);
    props.Place(HarbourCrane(), HARBOUR.Offset(10, -38), 180);
    // A full position rather than a spot on the ground keeps the pier level where the shore drops
    // away beneath it.
    props.Place(Pier(36), Vector3(QUAY.x, HARBOUR.height + 0.03f, QUAY.y + 2), 180);
    const Prop containers[] = {Container(Color::Hex(0xc46a3a)), Container(Color::Hex(0x3f7d78)),
                               Container(palette::KHAKI)};
    for (int stack = 0; stack < 3; ++stack) {
        const Vector2 at = HARBOUR.Offset(24, -13 - 7 * static_cast<float>(stack));
        props.Place(containers[stack], at);
        // The first and last stacks get a second container in another colour, slightly turned.
        // This works because placing by hand does not ask for free ground.
        if (stack != 1) props.Place(containers[(stack + 1) % 3], at, 4, 2.85f);
    }
    props.Surround(containers, 3, HARBOUR.at, 22, 42);
}

void BuildAirfield(Furnishing& props) {
    const Prop stretch = RunwayStretch(20);
    // Six pieces of 20 end to end, centred on z 45 to 145. They are placed rather than laid, so
    // that nothing finds room on the runway.
    for (int i = -2; i <= 3; ++i) props.Place(stretch, {RUNWAY_X, AIRFIELD.at.y - 10 + 20 * static_cast<float>(i)});
    props.Place(Hangar(), AIRFIELD.Offset(-28, 26), 90);
    props.Place(ControlTower(), AIRFIELD.Offset(18, 12), 270);
    props.Place(Warehouse(palette::KHAKI), AIRFIELD.Offset(-26, -28), 0);
    const Prop tents[] = {Tent(palette::OLIVE)};
    props.Surround(tents, 3, AIRFIELD.at, 30, 48);
}

void BuildFarm(Furnishing& props) {
    props.Place(Barn(), FARM.Offset(22, 22), 180);
    props.Place(Silo(), FARM.Offset(35, 14));
    props.Place(Windmill(), FARM.Offset(-22, 22), 130);
    props.Place(House({10, 7}, 2, palette::PLASTER, palette::ROOF_TILE), FARM.Offset(20, -20), 0);
    const Prop fence = Fence(12);
    for (const float z : {-16.0f, 2.0f}) props.Place(fence, FARM.Offset(-27, z), 90);
    // Bales stand in the list twice, so the eight pieces below come to six bales and two log piles
    // at most.
    const Prop harvest[] = {HayBales(), HayBales(), LogPile()};
    props.Surround(harvest, 8, FARM.at, 9, 34);
    props.Surround(std::span(harvest, 1), 5, FARM.Offset(-48, 4), 0, 20);
    // Has to follow the bales in the field, which would find no room once the circle is taken.
    props.Reserve(FARM.Offset(-48, 4), 31);
}

void BuildVillage(Furnishing& props) {
    constexpr Color OCHRE = Color::Hex(0xe2c285);
    constexpr Color ROSE = Color::Hex(0xd9a999);
    props.Place(ClockTower(), VILLAGE.Offset(-16, 16), 135);
    props.Place(Well(), VILLAGE.Offset(9, 9));
    props.Place(MarketStall(palette::LEAF), VILLAGE.Offset(-10, -9), 45);
    const Prop houses[] = {House({10, 7}, 2, palette::PLASTER, palette::ROOF_TILE),
                           House({8.6f, 6.5f}, 1, OCHRE, palette::ROOF_TILE),
                           House({11.5f, 7.5f}, 2, ROSE, palette::SLATE),
                           Ruin({11, 8}, palette::PLASTER.Shaded(0.85f)),
                           House({8.6f, 7}, 2, OCHRE, palette::SLATE),
                           House({9, 6}, 1, palette::WHITE, palette::ROOF_TILE)};
    // Twenty houses from six kinds: the first two come up four times, the others three, as far as
    // there is room.
    props.LineRoads(houses, 20, VILLAGE.at, 58);
    // Starting at the fourth kind gives the lighthouse a ruin and two houses, one of each. The
    // next line uses the small ochre house alone.
    props.LineRoads(std::span(houses).subspan(3), 3, LIGHTHOUSE.at, 36);
    props.LineRoads(std::span(houses).subspan(1, 1), 2, HARBOUR.Offset(0, 56), 32);
}

void BuildFort(Furnishing& props) {
    constexpr Color STONE = Color::Hex(0xa39c8e);
    props.Place(Keep(STONE), FORT.Offset(-14, 19));
    props.Place(Ruin({11, 8}, STONE), FORT.Offset(15, 18), 20);
    // An octagon, open where the roads come in and breached between.
    const Prop rampart = Rampart(13, STONE);
    // The bearing both places a piece 30 from the centre and turns it to face outward. The widest
    // gaps, around 90, 180 and 270 degrees, are where the three roads enter.
    for (const float bearing : {0.0f, 55.0f, 122.0f, 150.0f, 212.0f, 240.0f, 305.0f})
        props.Place(rampart, FORT.at + Extensions::ToVector2XZ(Quaternion::Euler(0, bearing, 0) * Vector3(0, 0, 30)),
                    bearing);
}

void BuildCoast(Furnishing& props) {
    props.Place(Lighthouse(), LIGHTHOUSE.Offset(20, -14), 300);
    props.Place(RadioMast(), RADIO_HILL);
    const Prop bunker = Bunker();
    props.Place(bunker, BEACH.Offset(-17, -16), 200);
    props.Place(bunker, BEACH.Offset(17, -17), 160);
    props.Place(bunker, BEACH.Offset(-19, 19), 180);
    const Prop trap[] = {TankTrap()};
    // The circle reaches down to the water, but wet ground is refused, so the traps gather on the
    // dry strand.
    props.Surround(trap, 10, BEACH.Offset(0, -30), 0, 28);
}

void AddCover(Level& level) {
    const Prop close[] = {
        Sandbags(), Crates(), Sandbags(), Barrier(), Barrels(palette::OLIVE), LowWall(5, palette::ROCK)};
    const Prop outer[] = {LowWall(8, palette::ROCK), Sandbags(), LowWall(6, palette::ROCK), BurntTruck(), LogPile()};
    const Prop lamp[] = {LampPost()};
    const Prop tower[] = {WatchTower()};
    // Towers go first, while the rings are still empty enough for their footprint.
    for (const Site& site : {HARBOUR, BEACH, AIRFIELD}) level.Props().Surround(tower, 1, site.at, 22, 34);
    for (const Site& site : SITES) {
        level.Props().Surround(lamp, 2, site.at, 9, 16);
        level.Props().Surround(close, 8, site.at, 9, 24);
        // Starts at 28 while the close ring ends at 24, which leaves a belt between them for
        // moving round the site.
        level.Props().Surround(outer, 8, site.at, 28, site.radius + 24);
    }
}

void Plant(Level& level) {
    // Above the sand, and no steeper than about 35 degrees.
    const auto fertile = [](Vector3 point, Vector3 normal) {
        return point.y > BEACH_TOP + 1 && normal.y > 0.82f ? 1.0f : 0.0f;
    };
    const auto wood = [=](Vector3 point, Vector3 normal) {
        return fertile(point, normal) * Woodland(Extensions::ToVector2XZ(point));
    };
    const Prop pines[] = {Pine(1), Pine(2), Pine(3)};
    const Prop broadleaves[] = {BroadleafTree(1, palette::LEAF), BroadleafTree(5, palette::LEAF_LIGHT),
                                BroadleafTree(9, palette::LEAF), BroadleafTree(13, palette::LEAF_AUTUMN)};
    const Prop boulders[] = {Boulder(1, palette::ROCK), Boulder(2, palette::ROCK), Boulder(3, palette::ROCK_DARK)};
    const Prop bushes[] = {Bush(1, palette::LEAF), Bush(3, palette::LEAF_LIGHT)};
    Furnishing& props = level.Props();
    // Boulders need the most room and so come before the trees. Slopes beyond about 22 degrees get
    // them far more often, 0.6 against 0.13, and some may lie in shallow water, down to -1.
    props.Scatter(
        boulders,
        {.tries = 2600,
         .chance = [](Vector3 point, Vector3 normal) { return point.y < -1       ? 0
                                                              : normal.y < 0.93f ? 0.6f
                                                                                 : 0.13f; },
         .leastScale = 0.75f,
         .mostScale = 1.9f,
         .room = 6});
    props.Scatter(pines, {.tries = 9000, .chance = wood, .leastScale = 0.9f, .mostScale = 1.45f, .room = 3.6f});
    // Not bound to the woods, so single broadleaves also stand in open country.
    props.Scatter(broadleaves, {.tries = 700, .chance = fertile, .room = 5});
    props.ScatterFoliage(bushes, {.tries = 1500, .chance = fertile, .room = 1.5f}, level.Ground().trees);

    // Works as a density rather than a chance, since it goes above 1: 5 in the wheat, around 1.6
    // elsewhere. The low sites, harbour and beach, stay bare over their whole radius, the others
    // only within 12 of the centre.
    const auto meadow = [=](Vector3 point, Vector3 normal) {
        const Vector2 at = Extensions::ToVector2XZ(point);
        for (const Site& site : SITES)
            if (Distance(at, site.at) < (site.height < 3 ? site.radius : 12)) return 0.0f;
        return fertile(point, normal) * (IsWheat(at) ? 5 : 1.6f + 1.4f * Swell(at, 13));
    };
    level.AddDetail(GrassTuft(), true, meadow);
    // Flowers follow the grass at 3 percent of its density, so they are missing wherever it is.
    for (const Color petals : {palette::WHITE, palette::SIGNAL_YELLOW})
        level.AddDetail(Flowers(petals), false,
                        [=](Vector3 point, Vector3 normal) { return meadow(point, normal) * 0.03f; });
}

}  // namespace

void BuildIsland() {
    Level level(ISLAND_SCENE, Plan(), GroundColor, 11);
    for (const Site& site : SITES) level.AddSite(site, Color::Hex(0xa8a296));
    // Ten links, one for each stretch of road between neighbouring sites. The two bases have no
    // direct link.
    const std::pair<Site, Site> LINKS[] = {
        {HARBOUR, FARM},  {HARBOUR, BEACH},      {FARM, VILLAGE},     {FARM, FORT},           {VILLAGE, FORT},
        {VILLAGE, BEACH}, {VILLAGE, LIGHTHOUSE}, {BEACH, LIGHTHOUSE}, {AIRFIELD, LIGHTHOUSE}, {AIRFIELD, FORT}};
    for (const auto& [a, b] : LINKS) level.Link(a, b);
    AddVehicles(level);
    // The village comes last because its houses search for room, also near the harbour and the
    // lighthouse, and must find the landmarks there already standing.
    for (const auto build : {BuildHarbour, BuildAirfield, BuildFarm, BuildFort, BuildCoast, BuildVillage})
        build(level.Props());
    AddCover(level);
    level.MarkSpawns();
    // Trees take whatever ground is left, so they come after all buildings and cover.
    Plant(level);
    level.Finish({Climate::Coastal, 55, SEA_LEVEL, {-62, 46, -88}, {0, 14, 10}});
}

}  // namespace anvil
