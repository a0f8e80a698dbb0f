/*
 * Draws the game's icons from code and keeps them as sprites. RECIPES pairs an icon with a
 * function that draws it on a sheet 48 units wide, rendered at 2 pixels per unit. IconSprite runs
 * that function the first time an icon is asked for and answers from its map afterwards. A recipe
 * starts with white ink on an empty sheet of its own, so it may end with the eraser still on, but
 * within a recipe solid parts come before the holes cut in them.
 */
#include "content/ui/icons.h"

#include <map>

#include "content/ui/drawing.h"

namespace anvil {
namespace {

constexpr float SIDE = 48;
constexpr float PIXELS = 96;
constexpr Vector2 MIDDLE{SIDE / 2, SIDE / 2};
constexpr float STROKE = 4;
constexpr float LIMB = 5;

void DrawGear(Drawing& sheet) {
    Drawing::Points outline;
    // Eight teeth, 45 degrees apart. The Vector2 pairs are not positions but a radius and a turn
    // from the tooth's middle: the flanks rise from radius 15 at 15 degrees off to radius 20 at 8
    // degrees off. The next tooth starts at 45 - 15 = 30 degrees, which leaves a valley from 15 to
    // 30.
    for (int angle = 0; angle < 360; angle += 45)
        for (const auto& [radius, turn] : {Vector2(15, -15), Vector2(20, -8), Vector2(20, 8), Vector2(15, 15)})
            outline.push_back(Drawing::Polar(MIDDLE, radius, angle + turn));
    sheet.Polygon(outline, 0.8f).Eraser().Disc(MIDDLE, 7.5f);
}

void DrawSliders(Drawing& sheet) {
    for (const Vector2 knob : {Vector2(17, 37), Vector2(32, 24), Vector2(21, 11)})
        sheet.Line({{6, knob.y}, {42, knob.y}}, 3).Disc(knob, 5);
}

void DrawList(Drawing& sheet) {
    for (const float y : {12, 24, 36}) sheet.Disc({8, y}, 3).Line({{17, y}, {41, y}}, STROKE);
}

void DrawGlobe(Drawing& sheet) {
    sheet.Ring(MIDDLE, 19, 3).Line({{7, 31}, {41, 31}}, 2.5f).Line({{7, 17}, {41, 17}}, 2.5f);
    // The meridians belong to larger circles centred to either side. The first bulges left to x =
    // 40 - 24.5 = 15.5 and ends near (23.9, 42.5), on the ring's top; the second mirrors it.
    sheet.Arc({40, 24}, 24.5f, 2.5f, 131, 229).Arc({8, 24}, 24.5f, 2.5f, -49, 49);
}

void DrawHelmet(Drawing& sheet) {
    // The box cuts away the disc below y = 24 and leaves a dome. Ink has to come back before the
    // brim and the face, or they would be cut out as well.
    sheet.Disc({24, 25}, 18).Eraser().Box({0, 0, 48, 24}).Ink(Color::WHITE).Line({{5, 24}, {43, 24}}, STROKE);
    sheet.Polygon({{12, 19}, {36, 19}, {34, 11}, {27, 5}, {21, 5}, {14, 11}}, 0.5f);
}

void DrawDice(Drawing& sheet) {
    sheet.Box({6, 6, 36, 36}, 7).Eraser();
    for (const Vector2 pip : {Vector2(15, 15), Vector2(33, 15), MIDDLE, Vector2(15, 33), Vector2(33, 33)})
        sheet.Disc(pip, 3.4f);
}

void DrawLock(Drawing& sheet) {
    // The arc's ends lie at x = 24 - 9 = 15 and 24 + 9 = 33, where the two legs take over. They
    // run down to y = 26, below the body's top at 28, so that no gap shows.
    sheet.Arc({24, 33}, 9, STROKE, 0, 180).Line({{15, 33}, {15, 26}}, STROKE).Line({{33, 33}, {33, 26}}, STROKE);
    sheet.Box({8, 4, 32, 24}, 4).Eraser().Disc({24, 18}, 3.5f).Line({{24, 18}, {24, 11}}, 3);
}

void DrawNews(Drawing& sheet) {
    sheet.Box({8, 4, 32, 40}, 4).Eraser();
    sheet.Line({{15, 34}, {33, 34}}, 3).Line({{15, 25}, {33, 25}}, 3).Line({{15, 16}, {26, 16}}, 3);
}

void DrawStar(Drawing& sheet) {
    Drawing::Points outline;
    // Even points are tips and odd ones notches, 36 degrees apart from straight up. The lower tips
    // reach only 21 * cos 36 = 17 below the centre, so a centre at y = 22 makes the star span 5 to
    // 43, even about the sheet's middle.
    for (int point = 0; point < 10; ++point)
        outline.push_back(Drawing::Polar({24, 22}, point % 2 == 0 ? 21 : 9, 90 + point * 36));
    sheet.Polygon(outline, 0.8f);
}

void DrawTrophy(Drawing& sheet) {
    sheet.Polygon({{14, 42}, {34, 42}, {33, 28}, {28, 21}, {20, 21}, {15, 28}}, 1);
    sheet.Line({{13, 38}, {6, 38}, {8, 29}, {15, 25}}, 3).Line({{35, 38}, {42, 38}, {40, 29}, {33, 25}}, 3);
    sheet.Box({21.5f, 9, 5, 12}).Box({13, 5, 22, 6}, 2);
}

void DrawTank(Drawing& sheet) {
    // The radius of 6.5 is half the height of 13, which makes the ends full half circles. The
    // turret starts 2 units above the hull's top at 22, and its rounding leaves 1.5 of that as a
    // gap.
    sheet.Box({3, 9, 42, 13}, 6.5f).Polygon({{11, 24}, {14, 34}, {27, 34}, {32, 24}}, 0.5f);
    sheet.Line({{28, 30}, {45, 32}}, 3).Eraser();
    for (const float x : {10.5f, 19.5f, 28.5f, 37.5f}) sheet.Disc({x, 15.5f}, 2.8f);
}

/// Along `axis`, from the middle of its base.
void DrawCartridge(Drawing& sheet, Vector2 base, Vector2 axis, float length, float halfWidth) {
    // Builds a symmetric piece from its right half: x counts half-widths and y is a share of the
    // length. Right points go to the back of the outline and left ones to the front, so two
    // profile points a and b give left b, left a, right a, right b, a single trip round. The axis
    // has to be of unit length, or the piece is stretched.
    const auto piece = [&](const Drawing::Points& profile) {
        Drawing::Points outline;
        for (const Vector2 point : profile) {
            const Vector2 centre = base + axis * (point.y * length);
            const Vector2 side = Vector2(axis.y, -axis.x) * (point.x * halfWidth);
            outline.push_back(centre + side);
            outline.insert(outline.begin(), centre - side);
        }
        sheet.Polygon(outline, 0.3f);
    };
    // The pieces leave 0.05 of the length free between them. At length 38 that is 1.9 units, or
    // 1.3 after both roundings of 0.3; a much shorter cartridge would close the gaps.
    piece({{1.05f, 0}, {1.05f, 0.05f}});
    piece({{1, 0.1f}, {1, 0.55f}, {0.75f, 0.63f}});
    piece({{0.72f, 0.68f}, {0.66f, 0.8f}, {0.42f, 0.92f}, {0.05f, 1}});
}

void DrawAmmo(Drawing& sheet) {
    for (const float x : {11, 24, 37}) DrawCartridge(sheet, {x, 5}, Vector2::UP, 38, 4.2f);
}

void DrawSight(Drawing& sheet) {
    sheet.Ring(MIDDLE, 16, 3);
    for (int angle = 0; angle < 360; angle += 90)
        sheet.Line({Drawing::Polar(MIDDLE, 11, angle), Drawing::Polar(MIDDLE, 21.5f, angle)}, 3);
}

void DrawAutoFire(Drawing& sheet) {
    for (int angle = 0; angle < 360; angle += 90) sheet.Arc(MIDDLE, 20, 3, angle + 15, angle + 75);
    sheet.Line({{16, 15}, {24, 35}, {32, 15}}, 3.5f).Line({{19, 21}, {29, 21}}, 3);
}

void DrawReload(Drawing& sheet) {
    // The arc leaves 75 degrees open at the upper right. The arrowhead sits on its 60 degree end,
    // near (33, 39.6), and points clockwise into the opening.
    sheet.Arc(MIDDLE, 18, 3.5f, 60, 345).Polygon({{41, 33}, {28, 35}, {36, 45}}, 0.5f);
    DrawCartridge(sheet, {23, 13}, Vector2::UP, 22, 3.6f);
}

void DrawJump(Drawing& sheet) {
    sheet.Disc({27, 41}, 4.6f).Line({{25, 32}, {22, 22}}, 7);
    sheet.Line({{11, 27}, {17, 33}, {25, 33}, {33, 31}, {39, 37}}, 3.8f);
    sheet.Line({{22, 21}, {32, 21}, {29, 12}}, LIMB).Line({{21, 21}, {18, 13}, {11, 10}}, LIMB);
    // The ground's top is at 3.75 and the lower foot, at y = 10 with half a LIMB below it, ends at
    // 7.5. That gap is what shows the figure in the air.
    sheet.Line({{12, 2.5f}, {36, 2.5f}}, 2.5f);
}

void DrawCrouch(Drawing& sheet) {
    sheet.Disc({23, 38}, 5).Line({{21, 28}, {17, 17}}, 8).Line({{22, 29}, {29, 24}, {34, 29}}, 3.8f);
    sheet.Line({{27, 31}, {44, 31}}, 2.5f);
    sheet.Line({{18, 16}, {30, 17}, {30, 6}}, LIMB).Line({{17, 16}, {18, 6}, {7, 6}}, LIMB);
}

void DrawProne(Drawing& sheet) {
    sheet.Disc({34, 29}, 4.6f).Line({{28, 21}, {18, 17}}, 7).Line({{17, 16}, {4, 15.5f}}, LIMB);
    sheet.Line({{29, 21}, {33, 15}, {39, 20}}, 3.6f).Line({{35, 22}, {46, 22}}, 2.2f);
}

void DrawRun(Drawing& sheet) {
    sheet.Disc({33, 40}, 4.8f).Line({{28, 31}, {23, 21}}, 7);
    sheet.Line({{14, 28}, {19, 34}, {28, 32}, {34, 26}, {41, 28}}, 3.8f);
    sheet.Line({{23, 20}, {31, 15}, {28, 5}}, LIMB).Line({{22, 20}, {17, 12}, {7, 12}}, LIMB);
}

void DrawSteeringWheel(Drawing& sheet) {
    sheet.Ring(MIDDLE, 19, 4.5f).Disc(MIDDLE, 6).Line({{6, 26}, {42, 26}}, 4.5f).Line({MIDDLE, {24, 6}}, 4.5f);
}

void DrawSeat(Drawing& sheet) {
    sheet.Line({{9, 40}, {14, 13}, {34, 13}}, 8).Line({{14, 4}, {34, 4}}, 3);
    sheet.Line({{23, 32}, {41, 32}}, 3).Line({{35, 39}, {42, 32}, {35, 25}}, 3);
}

void DrawSwap(Drawing& sheet) {
    sheet.Line({{7, 33}, {40, 33}}, STROKE).Line({{33, 41}, {41, 33}, {33, 25}}, STROKE);
    // The first arrow turned half round MIDDLE: (x, y) becomes (48 - x, 48 - y), so a change to
    // one has to be made to both.
    sheet.Line({{41, 15}, {8, 15}}, STROKE).Line({{15, 23}, {7, 15}, {15, 7}}, STROKE);
}

void DrawAnvil(Drawing& sheet) {
    sheet.Polygon({{15, 38},
                   {46, 38},
                   {46, 32},
                   {37, 28},
                   {34, 24},
                   {34, 19},
                   {41, 13},
                   {41, 9},
                   {33, 9},
                   {31, 12},
                   {23, 12},
                   {21, 9},
                   {13, 9},
                   {13, 13},
                   {20, 19},
                   {20, 24},
                   {15, 28}});
    sheet.Polygon({{1, 36}, {13.5f, 36}, {13.5f, 28}, {7, 30.5f}});
}

// clang-format off
const std::map<Icon, void (*)(Drawing&)> RECIPES = {
    {Icon::Play, [](Drawing& sheet) { sheet.Polygon({{15, 9}, {15, 39}, {39, 24}}, 2); }},
    {Icon::Pause, [](Drawing& sheet) { sheet.Box({11, 8, 9, 32}, 2).Box({28, 8, 9, 32}, 2); }},
    {Icon::Left, [](Drawing& sheet) { sheet.Line({{30, 39}, {15, 24}, {30, 9}}, 6); }},
    {Icon::Right, [](Drawing& sheet) { sheet.Line({{18, 39}, {33, 24}, {18, 9}}, 6); }},
    {Icon::Up, [](Drawing& sheet) { sheet.Line({{9, 18}, {24, 33}, {39, 18}}, 6); }},
    {Icon::Down, [](Drawing& sheet) { sheet.Line({{9, 30}, {24, 15}, {39, 30}}, 6); }},
    {Icon::Close, [](Drawing& sheet) { sheet.Line({{11, 11}, {37, 37}}, 5).Line({{11, 37}, {37, 11}}, 5); }},
    {Icon::Check, [](Drawing& sheet) { sheet.Line({{8, 24}, {19, 13}, {40, 36}}, 7); }},
    {Icon::Plus, [](Drawing& sheet) { sheet.Line({{9, 24}, {39, 24}}, 5).Line({{24, 9}, {24, 39}}, 5); }},
    {Icon::Home, [](Drawing& sheet) {
        sheet.Polygon({{5, 24}, {24, 42}, {43, 24}, {37, 24}, {37, 7}, {11, 7}, {11, 24}}, 1);
        // Starts at 0, below the wall, so that the door is open at the bottom and its lower round
        // corners fall outside the house.
        sheet.Eraser().Box({19.5f, 0, 9, 20}, 1); }},
    {Icon::Power, [](Drawing& sheet) { sheet.Arc({24, 22}, 16, 4.5f, 125, 415).Line({{24, 42}, MIDDLE}, 4.5f); }},
    {Icon::Gear, DrawGear},
    {Icon::Sliders, DrawSliders},
    {Icon::List, DrawList},
    {Icon::Anvil, DrawAnvil},
    {Icon::Globe, DrawGlobe},
    {Icon::Helmet, DrawHelmet},
    {Icon::Dice, DrawDice},
    {Icon::Lock, DrawLock},
    {Icon::News, DrawNews},
    {Icon::Bell, [](Drawing& sheet) {
        // With its rounding of 1 the skirt is 12 to either side of the middle at y = 30, flush
        // with the dome's radius.
        sheet.Disc({24, 30}, 12).Polygon({{13, 30}, {35, 30}, {36, 19}, {41, 13}, {7, 13}, {12, 19}}, 1);
        sheet.Disc({24, 6.5f}, 3.8f).Disc({24, 43}, 2.5f); }},
    {Icon::Info, [](Drawing& sheet) {
        sheet.Disc(MIDDLE, 21).Eraser().Disc({24, 34}, 3.2f).Line({{24, 25}, {24, 13}}, 5); }},
    {Icon::Warning, [](Drawing& sheet) {
        sheet.Polygon({{5, 8}, {43, 8}, {24, 41}}, 2).Eraser().Line({{24, 31}, {24, 20}}, 4.5f).Disc({24, 12}, 2.7f); }},
    {Icon::Video, [](Drawing& sheet) {
        sheet.Box({3, 9, 42, 30}, 7).Eraser().Polygon({{20, 17}, {20, 31}, {31, 24}}, 1); }},
    {Icon::Star, DrawStar},
    {Icon::Trophy, DrawTrophy},
    {Icon::Clock, [](Drawing& sheet) { sheet.Ring(MIDDLE, 19, STROKE).Line({{24, 35}, MIDDLE, {32, 19}}, STROKE); }},
    {Icon::Moon, [](Drawing& sheet) { sheet.Disc(MIDDLE, 19).Eraser().Disc({34, 32}, 16); }},
    {Icon::Swap, DrawSwap},
    {Icon::Flag, [](Drawing& sheet) {
        // The corner at (35, 32) lies inward of its neighbours and cuts the notch in the flag's
        // free end.
        sheet.Line({{10, 5}, {10, 43}}, STROKE).Polygon({{14, 42}, {42, 42}, {35, 32}, {42, 22}, {14, 22}}); }},
    {Icon::Tank, DrawTank},
    {Icon::Fire, [](Drawing& sheet) { DrawCartridge(sheet, {9, 9}, Vector2::ONE.Normalized(), 47, 6.5f); }},
    {Icon::Aim, [](Drawing& sheet) { DrawSight(sheet.Disc(MIDDLE, 2.6f)); }},
    {Icon::Reload, DrawReload},
    {Icon::Jump, DrawJump},
    {Icon::Crouch, DrawCrouch},
    {Icon::Prone, DrawProne},
    {Icon::Run, DrawRun},
    {Icon::SteeringWheel, DrawSteeringWheel},
    {Icon::Seat, DrawSeat},
    {Icon::AutoFire, DrawAutoFire},
    {Icon::Eye, [](Drawing& sheet) {
        // Both lids end at y = 24, since 24 * sin 30 = 12 takes the upper up from 12 and the lower
        // down from 36. They meet at x = 3.2 and 44.8.
        sheet.Arc({24, 12}, 24, 3.5f, 30, 150).Arc({24, 36}, 24, 3.5f, 210, 330).Disc(MIDDLE, 6.5f); }},
    {Icon::Health, [](Drawing& sheet) { sheet.Box({17, 5, 14, 38}, 2).Box({5, 17, 38, 14}, 2); }},
    {Icon::Ammo, DrawAmmo},
    {Icon::Nothing, [](Drawing& sheet) { sheet.Ring(MIDDLE, 18, 3.5f).Line({{12, 12}, {36, 36}}, 3.5f); }},
};
// clang-format on

}  // namespace

Sprite IconSprite(Icon icon) {
    static std::map<Icon, Sprite> drawn;
    Sprite& sprite = drawn[icon];
    // Icon::None has no recipe and answers with an empty sprite. Any other icon needs an entry in
    // RECIPES, as at() throws std::out_of_range without one. The map is filled without a lock, so
    // calls have to stay on one thread.
    if (!sprite && icon != Icon::None) {
        Drawing sheet({SIDE, SIDE}, PIXELS / SIDE);
        RECIPES.at(icon)(sheet);
        sprite = sheet.ToTexture();
    }
    return sprite;
}

}  // namespace anvil
