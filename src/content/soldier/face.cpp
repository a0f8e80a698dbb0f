/*
 * Paints the soldier's eyes and mouth as pixel pictures spelled out in letters, and puts them on
 * small flat patches. MakePart turns the rows into one texture that holds all the pictures of a
 * part, and the material's scale and offset choose the one that shows. Eyes and mouth are built on
 * first use and shared from then on.
 */
#include <string_view>

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/soldier/model.h"

namespace anvil::soldier {
namespace {

// clang-format off
// Open on the left, closed on the right: each row holds both pictures.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const std::vector<std::string_view> EYE_PICTURES = {
    ".bbbbbb....bbbbbb." "..................",
    "...bbbb....bbbb..." ".bbbbbb....bbbbbb.",
    ".wwkkw......wkkww." "..................",
    ".wwkkw......wkkww." ".b...b......b...b.",
    "..www........www.." "..bbb........bbb..",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// Closed at the top, then three sounds.
const std::vector<std::string_view> MOUTH_PICTURES = {
    "..........", ".llllllll.", "..........", "..........",
    "...llll...", "..lkkkkl..", "...llll...", "..........",
    ".lwwwwwwl.", ".lkkkkkkl.", "..lkkkkl..", "...llll...",
    ".llllllll.", ".lwwwwwwl.", "..llllll..", "..........",
};
// clang-format on

Color ColorOf(char letter) {
    // A dot, like any letter not listed, becomes skin, so the patch blends into the face around
    // the drawing.
    switch (letter) {
        case 'b':
            return palette::LEATHER;
        case 'w':
            return palette::WHITE;
        case 'k':
            return palette::BLACK;
        case 'l':
            return Color::Hex(0x9c5f4b);
        default:
            return palette::SKIN;
    }
}

FacePart MakePart(Vector2 size, const std::vector<std::string_view>& rows, Vector2 pictureSize, Vector2 picture) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    Bitmap atlas(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    // The last row of letters goes to y = 0, since the rows are written from the top down and the
    // offsets count from the bottom.
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x) atlas.At(x, y) = Pixel::From(ColorOf(rows[atlas.height - 1 - y][x]));

    const MaterialPtr material = LitMaterial();
    material->mainTexture = MakeTexture(std::move(atlas));
    // Smoothing would blur the pixels and let neighbouring pictures bleed into each other.
    material->mainTexture->smooth = false;
    material->mainTextureScale = pictureSize;
    material->mainTextureOffset = picture;

    const Vector2 half = size / 2;
    MeshBuilder patch;
    patch.Quad({half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0}, Color::WHITE);
    const MeshPtr mesh = patch.Build();
    // An empty mesh makes the patch vanish at the distance where the body changes to its plain
    // bars.
    mesh->coarser = std::make_shared<Mesh>();
    mesh->coarserBeyond = PLAIN_DISTANCE;
    return {mesh, material};
}

}  // namespace

const FacePart& EyesPart(bool open) {
    constexpr Vector2 SIZE{0.132f, 0.042f};
    static const FacePart opened = MakePart(SIZE, EYE_PICTURES, {0.5f, 1}, {0, 0});
    // Each row is 36 letters wide, so an offset of 0.5 starts at column 18, where the closed eyes
    // begin.
    static const FacePart closed = MakePart(SIZE, EYE_PICTURES, {0.5f, 1}, {0.5f, 0});
    return open ? opened : closed;
}

const FacePart& MouthPart() {
    // Of 16 rows a picture takes four. The offset 0.75 starts at y = 12, which holds the fourth
    // row of letters, and so shows the top picture, the closed mouth.
    static const FacePart mouth = MakePart({0.07f, 0.028f}, MOUTH_PICTURES, {1, 0.25f}, {0, 0.75f});
    return mouth;
}

}  // namespace anvil::soldier
