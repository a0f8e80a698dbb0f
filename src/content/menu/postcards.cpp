/*
 * Paints the two battlefield postcards. Sky and ridges are drawn as shapes in sheet units with the
 * origin at the bottom left, then turned into a texture, and pictures of props are blended into
 * its pixels. Order is depth: whatever is painted later covers what is already there, so scenes
 * are written from far to near. Each card is painted once, at the first request, and the same
 * sprite is returned from then on.
 */
#include "content/kit/mesh_picture.h"
#include "content/kit/palette.h"
#include "content/menu/screens.h"
#include "content/props/props.h"
#include "content/ui/drawing.h"
#include "engine/render/texture.h"

namespace anvil {
namespace {

constexpr Vector2 SIZE{206, 165};
// Turns sheet units into pixels, so the 206 by 165 sheet comes to about 350 by 280 pixels.
constexpr float PIXELS_PER_UNIT = 1.7f;

Drawing Sky(Color horizon, Color zenith) {
    Drawing sheet(SIZE, PIXELS_PER_UNIT);
    // Reaches one unit past every edge, so that the pixels on the border are fully covered.
    sheet.Ink(horizon).Box({-1, -1, SIZE.x + 2, SIZE.y + 2});
    // The zenith colour is absent at height 55, at half strength at 110 and full at the top, 165.
    sheet.Ink(zenith).Shade([](Vector2 at) { return InverseLerp(55, SIZE.y, at.y); });
    return sheet;
}

/// Fills the sheet below a skyline that runs from its left edge to its right.
void AddRidge(Drawing& sheet, Color color, Drawing::Points skyline) {
    // Closes the outline with the bottom right and then the bottom left corner, both outside the
    // sheet. The skyline must therefore run from left to right, or the outline would cross itself.
    skyline.insert(skyline.end(), {{SIZE.x + 2, -2}, {-2, -2}});
    sheet.Ink(color).Polygon(skyline);
}

/// Paints a prop into `area` of the finished picture.
void Stamp(Bitmap& picture, const Prop& prop, const Rect& area) {
    // The prop is rendered at the exact pixel size of its area, so nothing is scaled afterwards.
    // The lighthouse's 48 by 96 units become 82 by 163 pixels, placed at (224, 92). Nothing is
    // clipped here, so an area has to lie within the sheet.
    const Bitmap stamp = MeshPicture(*prop.mesh, {.width = RoundToInt(area.width * PIXELS_PER_UNIT),
                                                  .height = RoundToInt(area.height * PIXELS_PER_UNIT),
                                                  .viewAngles = {6, 205, 0},
                                                  .margin = 1});
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            Pixel& pixel =
                picture.At(RoundToInt(area.x * PIXELS_PER_UNIT) + x, RoundToInt(area.y * PIXELS_PER_UNIT) + y);
            const Color ink = stamp.At(x, y).ToColor();
            // The ink's alpha serves only as the weight. With its own alpha in the blend, an edge
            // pixel of alpha 0.5 would lower an opaque background to 0.75; this way it stays at 1.
            pixel = Pixel::From(Lerp(pixel.ToColor(), ink.WithAlpha(1), ink.a));
        }
    }
}

Sprite PaintIsland() {
    Drawing sheet = Sky(Color::Hex(0xd9ecf2), Color::Hex(0x5b9fdb));
    sheet.Ink(Color::WHITE.WithAlpha(0.8f)).Box({18, 126, 52, 11}, 5.5f).Box({84, 142, 34, 8}, 4);
    AddRidge(sheet, Color::Hex(0x2f8fb0), {{-2, 62}, {208, 62}});
    AddRidge(sheet, Color::Hex(0x49bcc0), {{-2, 18}, {40, 40}, {120, 48}, {208, 50}});
    AddRidge(sheet, palette::SAND, {{-2, 4}, {30, 20}, {70, 38}, {208, 44}});
    AddRidge(sheet, palette::GRASS_DARK, {{44, -2}, {74, 38}, {112, 58}, {160, 68}, {208, 60}});
    AddRidge(sheet, palette::GRASS, {{30, -2}, {84, 28}, {140, 42}, {208, 30}});
    const TexturePtr texture = sheet.ToTexture();
    // The lighthouse comes first because the house and the pine stand in front of it: their areas
    // overlap its own at x 132 to 140 and 160 to 180.
    Stamp(texture->EditPixels(), props::Lighthouse(), {132, 54, 48, 96});
    Stamp(texture->EditPixels(), props::House({8, 6}, 1, palette::PLASTER, palette::ROOF_TILE), {88, 26, 52, 40});
    Stamp(texture->EditPixels(), props::Pine(1), {160, 10, 42, 66});
    return texture;
}

Sprite PaintDesert() {
    Drawing sheet = Sky(Color::Hex(0xffe2ad), Color::Hex(0xe58f5a));
    sheet.Ink(Color::Hex(0xfff4d6)).Disc({48, 104}, 17);
    AddRidge(sheet, Color::Hex(0xd08f68), {{-2, 66}, {14, 84}, {44, 84}, {56, 66}, {150, 64}, {166, 92}, {208, 92}});
    AddRidge(sheet, palette::SAND_DARK, {{-2, 52}, {60, 62}, {130, 54}, {208, 62}});
    AddRidge(sheet, palette::SAND, {{-2, 40}, {50, 30}, {130, 22}, {208, 36}});
    const TexturePtr texture = sheet.ToTexture();
    Stamp(texture->EditPixels(), props::StepPyramid(), {68, 30, 122, 74});
    // Stamped last, so the palm stands in front of the pyramid where the areas meet, at x 68 to
    // 70.
    Stamp(texture->EditPixels(), props::Palm(1), {8, 10, 62, 80});
    return texture;
}

}  // namespace

Sprite IslandPostcard() {
    // A local static is initialised on the first call only, so a return to the menu does not paint
    // the card again.
    static const Sprite postcard = PaintIsland();
    return postcard;
}

Sprite DesertPostcard() {
    static const Sprite postcard = PaintDesert();
    return postcard;
}

}  // namespace anvil
