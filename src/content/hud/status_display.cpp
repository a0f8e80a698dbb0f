/*
 * Builds what the player sees while fighting: damage and hit feedback, crosshair, health,
 * ammunition, vehicle bar and weapon bag. AddStatusDisplay first creates the IngameUi, and most
 * helpers then draw their pictures in code and store the widgets in its fields for it to drive.
 * The crosshair, the health bar, the slot numbers and the minimap's scale are instead polled here
 * through KeepRefreshed. The dock at the bottom edge stacks its parts by the constants below, so a
 * change of one height moves what lies above it. The returned place is where the caller hangs the
 * minimap.
 */
#include <string>
#include <utility>

#include "actors/actor.h"
#include "actors/take_damage_effect.h"
#include "content/hud/screens.h"
#include "content/sounds/sounds.h"
#include "content/ui/drawing.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas.h"
#include "player/environment/sound_bank.h"
#include "player/fps_actor_controller.h"
#include "ui/battle/ingame_ui.h"
#include "ui/battle/minimap_ui.h"
#include "ui/battle/weapon_bag_ui.h"
#include "weapons/weapon.h"

namespace anvil::ui {
namespace {

/// The weapon bag and the readouts above it share this width, in the middle of the bottom edge.
constexpr float DOCK_WIDTH = 412;
constexpr float BAG_HEIGHT = theme::FINGER;
constexpr float READOUT_HEIGHT = 40;
constexpr float GAP = 6;
// The readouts stand on the bag: 12 of edge, the bag's height and a gap of 6.
constexpr float READOUT_BOTTOM = EDGE + BAG_HEIGHT + GAP;

// How far ahead of the muzzle the point lies that HipFireOffset projects onto the screen.
constexpr float HIP_FIRE_RANGE = 25;
/// The share of the way that the crosshair covers in a second.
constexpr float CROSSHAIR_EASING = 8;

constexpr float LOW_HEALTH = 0.35f;
constexpr float MINIMAP_SCALE = 0.72f;
/// The big map ends just above the left fire button, on the shortest screen, so that neither the map nor what it
/// marks covers a control.
constexpr float BIG_MINIMAP_SCALE = 0.64f;

/// Clear in the middle and dense towards the corners.
TexturePtr DrawVignette(Color color) {
    // Measured on a sheet of side 1: clear up to 0.3 from the centre, about 0.42 opaque at the
    // middle of an edge (0.5 away) and nearly full in a corner (0.71 away).
    const auto opacity = [](Vector2 point) {
        return SmoothStep(0, 1, InverseLerp(0.3f, 0.75f, Distance(point, CENTER)));
    };
    return Drawing({1, 1}, 96).Ink(color).Shade(opacity).ToTexture();
}

/// An arc with a tip at the top of its sheet, which turns about the middle of the screen.
TexturePtr DrawDamageArrow() {
    // The arc's centre is the centre of the sheet, so that turning the picture about its middle
    // swings the arrow round the screen's. The tip at 296 is 146 away from it and still fits the
    // sheet.
    const Vector2 centre(150, 150);
    return Drawing({300, 300}, 1.5f)
        .Arc(centre, 124, 8, 68, 112)
        .Polygon({{134, 276}, {166, 276}, {150, 296}})
        .ToTexture();
}

/// Four strokes round a gap, dark-edged so that they show against the sky too.
TexturePtr DrawCross(float angle, bool withDot) {
    const Vector2 centre(20, 20);
    Drawing sheet({40, 40}, 3);
    // Black goes first and white over it; the strokes' widths of 4.6 and 2.6 leave a dark rim of 1
    // on either side.
    for (const auto& [ink, width] : {std::pair(Color::BLACK.WithAlpha(0.6f), 4.6f), std::pair(Color::WHITE, 2.6f)}) {
        sheet.Ink(ink);
        for (int arm = 0; arm < 4; ++arm) {
            // An angle of 0 gives an upright cross for aiming, 45 the diagonal one of the hit
            // marker.
            const float direction = angle + 90 * static_cast<float>(arm);
            sheet.Line({Drawing::Polar(centre, 8, direction), Drawing::Polar(centre, 15, direction)}, width);
        }
        if (withDot) sheet.Disc(centre, width * 0.55f);
    }
    return sheet.ToTexture();
}

TexturePtr DrawBarSegment() {
    // The box leaves the sides of the sheet clear, so that the repeated copies show as separate
    // segments.
    TexturePtr segment = Drawing({32, 8}, 2).Box({1, 0, 30, 8}).ToTexture();
    segment->repeat = true;
    return segment;
}

AudioSource& AddScreenSound(SceneObject& object) {
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = 0;
    return source;
}

SoundBank& AddSoundBank(SceneObject& canvas, std::string name, Sound sound, float pitch) {
    SceneObject& object = canvas.AddChild(std::move(name));
    AddScreenSound(object).pitch = pitch;
    auto& bank = object.Add<SoundBank>();
    bank.clips = {SoundClip(sound)};
    return bank;
}

void AddHitFeedback(SceneObject& canvas, IngameUi& hud) {
    // The vignette is drawn white and the plate starts clear, so nothing shows until the image is
    // given a colour, which then tints it.
    Image& flash = AddPlate(canvas, "Take Damage", Fill(), Color::CLEAR);
    flash.sprite = DrawVignette(Color::WHITE);
    flash.Object().Add<TakeDamageEffect>().m_pImage = flash;

    hud.damageVignette = AddRawImage(canvas, "Vignette", Fill(), DrawVignette(Color::Hex(0xb00c08)));
    // Falls fast at first, from 1 to 0.7 within the first 0.15, then more slowly, and reaches 0 at
    // 1.
    hud.vignetteIntensityCurve = {{0, 1}, {0.15f, 0.7f}, {0.6f, 0.45f}, {1, 0}};
    // Clear as well, so the arrow stays unseen until its colour is changed.
    hud.damageIndicator =
        AddRawImage(canvas, "Damage Arrow", At(CENTER, {}, {300, 300}), DrawDamageArrow(), Color::CLEAR);

    hud.hitmarker = AddRawImage(canvas, "Hit Marker", At(CENTER, {}, {52, 52}), DrawCross(45, false));
    AddScreenSound(hud.hitmarker->Object()).clip = SoundClip(Sound::HitMarker);
}

/// From the middle of the screen to where a shot from the hip goes: the gun sways, and tips with the view's pitch.
Vector2 HipFireOffset() {
    // Needs a local soldier. The crosshair's refresh, which calls this, belongs to an object that
    // ShowWhile keeps inactive without one.
    const Weapon* weapon = LocalSoldier()->activeWeapon;
    // With no loud weapon drawn and ready, the offset is zero and the crosshair drifts back to the
    // middle.
    if (!weapon || !weapon->configuration.loud || !weapon->unholstered || weapon->reloading) return {};
    const SceneObject& muzzle = *weapon->configuration.muzzle;
    const Vector3 target = muzzle.Position() + muzzle.Forward() * HIP_FIRE_RANGE;
    const Vector3 point = FpsActorController::instance->fpCamera->WorldToViewportPoint(target);
    // Viewport points run from 0 to 1, so the middle is subtracted before scaling to canvas units:
    // x = 0.52 on a canvas 1000 wide gives 20 to the right.
    return Scale(Vector2(point.x, point.y) - CENTER, Canvas::Area().Size());
}

void AddCrosshair(SceneObject& canvas) {
    RectTransform& cross = AddRawImage(canvas, "Crosshair", At(CENTER, {}, {40, 40}), DrawCross(0, true)).Layout();
    // Sights, scopes and vehicles bring their own marks.
    ShowWhile(cross.Object(), [] {
        const Actor* soldier = LocalSoldier();
        return soldier && soldier->activeWeapon && !soldier->IsAiming() && !soldier->fallenOver &&
               !soldier->ControllingVehicle() && !soldier->controller->IsSprinting();
    });
    // Eased, so that it shows the drift of the gun but not every jolt.
    KeepRefreshed(cross.Object(), [cross = Ref(&cross)] {
        // At 60 frames a second each frame covers 8 / 60, about 13 percent, of what is left. The
        // easing pauses while the crosshair is hidden and goes on from its last position.
        cross->SetAnchoredPosition(Lerp(cross->AnchoredPosition(), HipFireOffset(), CROSSHAIR_EASING * Time::Delta()));
    });
}

SceneObject& AddReadout(SceneObject& dock, std::string name, Vector2 corner) {
    // Two readouts of (412 - 6) / 2 = 203 fill the dock with the gap between them.
    const Place place = At(corner, {0, READOUT_BOTTOM}, {(DOCK_WIDTH - GAP) / 2, READOUT_HEIGHT});
    return AddPlate(dock, std::move(name), place, theme::GLASS, theme::CONTROL_BEVEL).Object();
}

/// A sign that rises from the top of a readout.
RawImage& AddResupplySign(SceneObject& readout, Icon icon) {
    // An empty box fixes the starting point, so the sign's own position is counted from zero
    // there.
    SceneObject& start = AddBox(readout, "Resupply", Around(TOP, {0, 44}, {}));
    RawImage& sign = AddRawImage(start, "Sign", At(CENTER, {}, {40, 40}), IconSprite(icon).texture);
    sign.SetEnabled(false);
    return sign;
}

void AddHealth(SceneObject& dock, IngameUi& hud) {
    SceneObject& readout = AddReadout(dock, "Health", BOTTOM_LEFT);
    AddIcon(readout, At(LEFT, {10, 0}, {22, 22}), Icon::Health);
    hud.health = AddText(readout, "Value", LeftColumn(36, 54), "", theme::READOUT);
    SceneObject& track = AddPlate(readout, "Track", Fill(96, 15, 12, 15), theme::SUNKEN).Object();
    KeepRefreshed(track, [bar = Ref(&AddPlate(track, "Bar", Fill(), theme::TEXT))] {
        // Health above the maximum fills the bar and no more; without a soldier the bar is empty.
        const float share = LocalSoldier() ? Clamp01(LocalSoldier()->health / Actor::MAX_HEALTH) : 0;
        // The right anchor is the share itself, so 0.5 fills half of the track whatever its width.
        bar->Layout().SetAnchorMax({share, 1});
        bar->color = share < LOW_HEALTH ? theme::RED : theme::TEXT;
    });
    hud.resupplyHealthIndicator = AddResupplySign(readout, Icon::Health);
    hud.healSounds = AddSoundBank(dock, "Heal Sounds", Sound::Chime, 1);
}

void AddAmmunition(SceneObject& dock, IngameUi& hud) {
    SceneObject& readout = AddReadout(dock, "Ammunition", BOTTOM_RIGHT);
    hud.weapon = AddPicture(readout, "Weapon", LeftColumn(8, 80, 3), {});
    hud.weapon->SetEnabled(false);
    hud.currentAmmo =
        AddText(readout, "Loaded", RightColumn(58, 54), "", theme::Aligned(theme::READOUT, TextAlign::Right));
    hud.spareAmmo = AddText(readout, "Spare", At(RIGHT, {-6, -3}, {50, 28}), "",
                            {.size = 19, .align = TextAlign::Left, .shadow = true});
    hud.resupplyAmmoIndicator = AddResupplySign(readout, Icon::Ammo);
    // Sound::Land serves here too, raised to 1.8 times its pitch.
    hud.resupplySounds = AddSoundBank(dock, "Resupply Sounds", Sound::Land, 1.8f);
}

void AddVehicleBar(SceneObject& dock, IngameUi& hud) {
    const Place place = BottomRow(READOUT_BOTTOM + READOUT_HEIGHT + GAP, 16);
    hud.vehicleHealthBackground = AddRawImage(dock, "Vehicle Health", place, nullptr, theme::GLASS);
    SceneObject& track = AddBox(hud.vehicleHealthBackground->Object(), "Track", Fill(3));
    hud.vehicleHealth = AddRawImage(track, "Bar", Fill(), DrawBarSegment(), theme::ACCENT);
    // This switches off the images, not their objects, so the bar inside the background has to be
    // switched off separately.
    hud.vehicleHealthBackground->SetEnabled(false);
    hud.vehicleHealth->SetEnabled(false);
}

void AddWeaponBag(SceneObject& dock) {
    using Type = WeaponManager::WeaponEntry::GameUIType;
    struct Pocket {
        const char* name;
        Type type;
        float left;
        float width;
        // Set for a pocket that lies over two others: 64 + 6 + 64 = 134, from 278 to the dock's
        // right end at 412. It gets no empty plate, since the two beneath it have theirs.
        bool doubled = false;
    };
    // In the bag's order. Large gear takes the room of the two pieces of gear that it replaces.
    constexpr Pocket POCKETS[] = {
        {"Bag Primary", Type::Slot1, 0, 112},    {"Bag Large Gear", Type::Slot4, 278, 134, true},
        {"Bag Secondary", Type::Slot2, 118, 84}, {"Bag Gear 1", Type::Slot3, 208, 64},
        {"Bag Gear 2", Type::Slot4, 278, 64},    {"Bag Gear 3", Type::Slot5, 348, 64},
    };

    SceneObject& bag = AddBox(dock, "Weapon Bag", BottomRow(EDGE, BAG_HEIGHT));
    bag.Add<InGameWeaponBagUI>();
    for (const Pocket& pocket : POCKETS) {
        if (pocket.doubled) continue;
        AddPlate(bag, "Empty Pocket", LeftColumn(pocket.left, pocket.width), theme::GLASS.WithAlpha(0.18f),
                 theme::CONTROL_BEVEL);
    }
    // A second pass, so that the buttons come after the empty plates and lie over them, the wide
    // one included.
    for (const Pocket& pocket : POCKETS) {
        Button& button = AddBlankButton(bag, pocket.name, LeftColumn(pocket.left, pocket.width), ButtonKind::Glass);
        SceneObject& face = button.Object();
        auto& item = face.Add<InGameWeaponUIItem>();
        OnClick(button, item, &InGameWeaponUIItem::OnClickThis);
        item.type = pocket.type;
        item.bg = face;

        Image& mark = AddPlate(face, "Selected", Fill(), theme::ACCENT.WithAlpha(0.05f), theme::CONTROL_BEVEL);
        mark.gradient = {theme::ACCENT.WithAlpha(0.4f)};
        mark.shape.borderWidth = 2;
        mark.shape.borderColor = theme::ACCENT;
        item.selected = mark.Object();
        item.icon = AddPicture(face, "Picture", Fill(5), {}).Object();

        Text& number =
            AddText(face, "Number", At(TOP_LEFT, {5, -3}, {12, 16}), "", {.size = 13, .bold = true, .shadow = true});
        // Slots count from 0 and the player's keys from 1, so slot 0 shows "1".
        KeepRefreshed(
            face, [number = Ref(&number), item = Ref(&item)] { number->text = std::to_string(item->slotNumer + 1); });
    }
}

}  // namespace

SceneObject& AddStatusDisplay(SceneObject& root) {
    SceneObject& canvas = AddCanvas(root, "Status", STATUS_ORDER);
    auto& hud = canvas.Add<IngameUi>();
    // Nested in the status canvas but given the lowest order, so the flashes lie beneath the touch
    // controls.
    AddHitFeedback(AddCanvas(canvas, "Hit Feedback", HIT_FEEDBACK_ORDER), hud);
    AddGuidance(canvas);
    AddCrosshair(canvas);

    // Has no height, so its children's offsets count from the bottom edge of the screen.
    SceneObject& dock = AddBox(canvas, "Dock", At(BOTTOM, {}, {DOCK_WIDTH, 0}));
    AddHealth(dock, hud);
    AddAmmunition(dock, hud);
    AddVehicleBar(dock, hud);
    AddWeaponBag(dock);

    SceneObject& minimapPlace = AddBox(canvas, "Minimap Place", At(TOP_LEFT, {EDGE, -EDGE}, {}));
    const auto fit = [place = Ref(&minimapPlace)] {
        // BuildHud adds the minimap after this display, so there may be no instance yet; the
        // smaller map's scale then applies.
        const bool big = MinimapUi::instance && MinimapUi::instance->mode == MiniMapMode::Big;
        place->SetLocalScale(Vector3::ONE * (big ? BIG_MINIMAP_SCALE : MINIMAP_SCALE));
    };
    // Called once by hand, because the refresh comes only after a frame and the first would show
    // the wrong scale.
    fit();
    KeepRefreshed(minimapPlace, fit);
    return minimapPlace;
}

}  // namespace anvil::ui
