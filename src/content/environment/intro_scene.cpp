/*
 * Stages a short title scene: two helicopters hover over an evening sea while lettering hangs in
 * front of the camera. The helpers build the parts, and BuildIntroScene places them and hands the
 * lettering, a black overlay and the looping rotor sound to a Splash component. The words start
 * transparent and the sound starts silent, so both depend on being raised after the scene is
 * built.
 */
#include "content/environment/environment.h"
#include "content/environment/side_scenes.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "player/environment/camera_utilities.h"
#include "ui/menu/splash.h"

namespace anvil {
namespace {

/// The words as a picture, centred, in units of the letters' size.
MeshRenderer& AddLettering(SceneObject& object, const std::string& words) {
    // The picture is 96 pixels per letter size, 144 high, with the baseline 38 pixels down.
    constexpr int SIZE = 96;
    constexpr int HEIGHT = SIZE * 3 / 2;
    constexpr int BASELINE = SIZE * 2 / 5;
    const std::u32string characters = DecodeUtf8(words);
    // Starts at one letter size, which leaves half a size of padding at either end. Three letters
    // with an advance of 0.5 make 96 + 144 = 240 pixels; the pen runs from 48 to 192.
    float width = SIZE;
    for (const char32_t character : characters) width += Font::Advance(character, true) * SIZE;

    // White even where transparent, because the loop below writes alpha alone and the edges must
    // not blend towards another colour.
    Bitmap picture(CeilToInt(width), HEIGHT, {255, 255, 255, 0});
    float pen = SIZE / 2.0f;
    for (const char32_t character : characters) {
        const Font::Glyph& glyph = Font::Find(character, SIZE, true);
        // A glyph without a page draws nothing, yet the pen still advances past it.
        for (int y = 0; glyph.page && y < glyph.area.height; ++y) {
            const Bitmap& page = glyph.page->Pixels();
            for (int x = 0; x < glyph.area.width; ++x) {
                // Samples at pixel centres. For a glyph 8 pixels wide at uv 0.25, spanning 0.125
                // of a page 64 wide, x = 0 lands on 16.5 and reads column 16.
                const Pixel ink =
                    page.At(FloorToInt((glyph.uv.x + glyph.uv.width * (x + 0.5f) / glyph.area.width) * page.width),
                            FloorToInt((glyph.uv.y + glyph.uv.height * (y + 0.5f) / glyph.area.height) * page.height));
                Pixel& pixel = picture.At(RoundToInt(pen + glyph.area.x) + x, BASELINE + RoundToInt(glyph.area.y) + y);
                // Keeps the stronger ink, so a glyph whose box overlaps its neighbour's does not
                // erase it.
                pixel.a = std::max(pixel.a, ink.a);
            }
        }
        pen += Font::Advance(character, true) * SIZE;
    }

    // Turns pixels into letter sizes: a picture of 240 by 144 gives a quad of 2.5 by 1.5. The
    // width must be read before the picture is moved into the texture below.
    const Vector2 half = Vector2(picture.width, HEIGHT) / (2 * SIZE);
    MeshBuilder quad;
    quad.Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, Color::WHITE);
    const MaterialPtr material = UnlitMaterial(Color::WHITE.WithAlpha(0), Blend::Alpha);
    material->mainTexture = MakeTexture(std::move(picture));
    material->mainTexture->mipmaps = true;
    return AddMesh(object, quad.Build(), material);
}

SceneObject& AddHelicopter(Vector3 position, Vector3 angles) {
    using namespace palette;
    SceneObject& helicopter = SceneObject::Create("Helicopter", position, Quaternion::Euler(angles));
    MeshBuilder body;
    // The outline is a side view in pairs of z and y, stretched between the two x values. The nose
    // points along positive z.
    body.PrismX(
        {{-2.2f, 0.5f}, {-1.2f, -0.7f}, {2.2f, -0.7f}, {2.9f, -0.2f}, {2.2f, 0.1f}, {1, 0.1f}, {0.8f, 1}, {-1.6f, 1}},
        -0.8f, 0.8f, OLIVE, 0.18f);
    body.PrismX({{0.6f, 0}, {2.4f, 0}, {1.5f, 0.9f}, {0.6f, 0.95f}}, -0.7f, 0.7f, Glossy(GLASS), 0.15f);
    body.Beam({0, 0.5f, -1.8f}, {0, 0.75f, -6.2f}, {0.7f, 0.7f}, {0.2f, 0.25f}, OLIVE);
    body.PrismX({{-5.6f, 0.7f}, {-6.3f, 2}, {-6.7f, 2}, {-6.4f, 0.2f}}, -0.06f, 0.06f, OLIVE_DARK);
    body.Cone({0, 0.9f, -0.2f}, {0, 1.6f, -0.2f}, 0.5f, 0.1f, GUNMETAL);
    // Describes one skid and its two struts; the mirror supplies the other side.
    body.MirrorX([&] {
        body.Cylinder({0.95f, -1.2f, -1.4f}, {0.95f, -1.2f, 2}, 0.06f, GUNMETAL, 6);
        for (const float z : {-0.7f, 1.2f}) body.Beam({0.55f, -0.6f, z}, {0.95f, -1.2f, z}, {0.08f, 0.08f}, GUNMETAL);
    });
    AddMesh(helicopter, body.Build());

    // The rotor turns about its own z axis, which its mast points upward.
    SceneObject& rotor = helicopter.AddChild("Mast", {0, 1.6f, -0.2f}, Quaternion::Euler(-90, 0, 0)).AddChild("Rotor");
    MeshBuilder blades;
    // Two crossed bars lie flat in the rotor's xy plane, at right angles to the z axis that it
    // turns about.
    blades.Box({}, {10, 0.3f, 0.04f}, POLYMER);
    blades.Box({}, {0.3f, 10, 0.04f}, POLYMER);
    AddMesh(rotor, blades.Build());
    rotor.Add<SplashRotor>();
    helicopter.Add<CameraSway>();
    return helicopter;
}

// Loop, volume and play on awake keep their defaults, so a caller that needs other values sets
// them on the returned source.
AudioSource& AddSound(SceneObject& object, Sound sound) {
    auto& source = object.Add<AudioSource>();
    source.clip = SoundClip(sound);
    source.spatialBlend = 0;
    return source;
}

}  // namespace

void BuildIntroScene() {
    AddDaylight(Climate::Evening, 205);
    AddSea(Climate::Evening, 0);
    SceneObject& camera = SceneObject::Create("Camera", {0, 14, 0}, Quaternion::Euler(-7, 0, 0));
    camera.tag = Camera::MAIN_TAG;
    camera.Add<Camera>();
    camera.Add<AudioListener>();
    AddHelicopter({17, 24, 52}, {9, 238, 0});
    // Of the two helicopters, the nearer one carries the rotor sound. It loops from the start at
    // zero volume, so that it is already running when the splash raises it.
    AudioSource& rotor = AddSound(AddHelicopter({-6, 19.5f, 20}, {9, 232, 5}), Sound::HelicopterRotor);
    rotor.loop = true;
    rotor.playOnAwake = true;
    rotor.volume = 0;

    // A child of the camera, so the words keep their place in the view, 9 units ahead and a little
    // below centre, however the camera moves.
    SceneObject& title = camera.AddChild("Title", {0, -3.2f, 9});
    title.SetLocalScale(Vector3::ONE * 0.7f);
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();

    SceneObject& intro = SceneObject::Create("Intro");
    intro.Add<GotoMenu>();
    AddSound(intro, Sound::HelicopterFlyby);
    auto& splash = intro.Add<Splash>();
    splash.presentsTextRenderer = AddLettering(title, Words{"铁砧前线 呈献", "ANVIL FRONT PRESENTS"}.Local());
    splash.overlay = ui::AddPlate(canvas, "Overlay", ui::Fill(), Color::BLACK);
    splash.helicopterSound = rotor;
    // Pairs of position and volume: up from silence to 0.7 at 0.3, still 0.7 at 0.75, and silent
    // again at 0.95.
    splash.helicopterVolume = {{0, 0}, {0.3f, 0.7f}, {0.75f, 0.7f}, {0.95f, 0}};
}

}  // namespace anvil
