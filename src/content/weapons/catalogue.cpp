#include "content/weapons/catalogue.h"

#include "actors/actor.h"
#include "content/effects/effects.h"
#include "content/kit/mesh_picture.h"
#include "content/sounds/sounds.h"
#include "content/weapons/arms.h"
#include "content/weapons/handling_sounds.h"
#include "content/weapons/weapon_animator.h"
#include "content/weapons/weapon_clips.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace anvil {
namespace {

constexpr float SOUND_REACH_PER_LOUDNESS = 50;
constexpr float THIRD_PERSON_FLASH_BOOST = 1.7f;  // so that a shooter can be made out at a distance
constexpr float FIRST_PERSON_FLASH_SHARE = 0.6f;  // so that it does not hide the target
constexpr float LONG_WEAPON = 0.5f;               // metres

/// Has the soldier hold a pistol or a tool with his hands together, for as long as it is drawn.
class ShortHold : public Component {
    void OnEnable() override { Tell(true); }
    void OnDisable() override { Tell(false); }

    void Tell(bool held) {
        const Actor* soldier = Object().GetInParents<Actor>();
        if (soldier && soldier->animator) soldier->animator->SetBool("short weapon", held);
    }
};

/// What all copies of one weapon share.
class WeaponKit {
public:
    explicit WeaponKit(WeaponSpec weaponSpec);

    void Build(SceneObject& root) const;
    Weapon& BuildThirdPerson(SceneObject& root) const;
    const Sprite& Picture() const { return picture; }

private:
    void AddFirstPerson(Weapon& weapon) const;
    void AddThirdPerson(Weapon& weapon) const;
    void AddSound(Weapon& weapon) const;
    void AddEcho(Weapon& weapon) const;

    WeaponSpec spec;
    WeaponModel model;
    /// The point that the action turns about.
    Vector3 bore;
    MeshPtr body, magazine, action;
    /// All three together, with the origin at the muzzle.
    MeshPtr whole;
    Sprite picture;
    AnimatorControllerPtr controller;
};

MeshPtr Rebased(Vector3 origin, const std::vector<MeshPtr>& parts) {
    MeshBuilder mesh;
    mesh.At(-origin, [&] {
        for (const MeshPtr& part : parts) mesh.Add(*part);
    });
    return mesh.Build();
}

// A bar of the model's mean colour: all that can be told of a weapon far away.
MeshPtr DistantStandIn(const Mesh& mesh) {
    Color sum = Color::CLEAR;
    for (const Pixel pixel : mesh.colors) sum = sum + pixel.ToColor();
    const Vector3 size = mesh.bounds.Size();
    const Color color = (sum * (1 / static_cast<float>(mesh.colors.size()))).WithAlpha(1);
    MeshBuilder bar;
    bar.Essential([&] {
        if (size.z > LONG_WEAPON) {
            bar.Beam({0, -0.04f, mesh.bounds.min.z}, {0, 0, mesh.bounds.max.z}, {0.06f, 0.12f}, {0.04f, 0.04f}, color);
        } else {
            bar.Box(mesh.bounds.Center(), size * 0.8f, color);
        }
    });
    return bar.Build();
}

// With a weapon in the hands of each of 200 soldiers, the fine meshes have to give way sooner than they would.
void ThinWithDistance(Mesh& mesh) {
    constexpr float PLAIN_BEYOND = 5;
    constexpr float BAR_BEYOND = 20;
    // Farther off, a gun is less than half a pixel thick.
    constexpr float UNSEEN_BEYOND = 90;
    const MeshPtr plain = std::make_shared<Mesh>(mesh.AtDistance(BAR_BEYOND));
    plain->coarser = DistantStandIn(mesh);
    plain->coarserBeyond = BAR_BEYOND;
    plain->coarser->drawnTogether = true;
    plain->coarser->coarser = std::make_shared<Mesh>();
    plain->coarser->coarserBeyond = UNSEEN_BEYOND;
    mesh.coarser = plain;
    mesh.coarserBeyond = PLAIN_BEYOND;
}

Sprite MakePicture(const Mesh& mesh) {
    const Vector3 size = mesh.bounds.Size();
    PictureOptions options{.width = size.z > LONG_WEAPON ? 352 : 168,
                           .height = 120,
                           .brightness = 1.45f,
                           .outline = 1.5f,
                           .outlineColor = Color::Hex(0xdfe6ec, 0.6f)};
    // Seen a little from the front and above, so that tubes and side magazines have a shape; upright tools lean over.
    options.viewAngles = size.z > LONG_WEAPON ? Vector3(6, -96, 0) : Vector3(12, -112, size.y > 2 * size.z ? 55 : 0);
    TexturePtr texture = MakeTexture(MeshPicture(mesh, options));
    texture->mipmaps = true;
    return texture;
}

SceneObject& AddPart(SceneObject& parent, const char* name, Vector3 position, const MeshPtr& mesh) {
    SceneObject& part = parent.AddChild(name, position);
    if (mesh->TriangleCount() > 0) AddMesh(part, mesh).viewModel = true;
    return part;
}

WeaponKit::WeaponKit(WeaponSpec weaponSpec)
    : spec(std::move(weaponSpec)), model(spec.model()), bore(0, model.muzzle.y, 0) {
    // Only the model's measurements are kept.
    const auto take = [](MeshBuilder& part) { return std::exchange(part, {}).Build(); };
    body = take(model.body);
    magazine = take(model.magazine);
    const MeshPtr actionInPlace = take(model.action);
    action = Rebased(bore, {actionInPlace});
    whole = Rebased(model.muzzle, {body, magazine, actionInPlace});
    ThinWithDistance(*whole);
    picture = MakePicture(*whole);
    controller = MakeWeaponAnimator(spec, model);
}

void WeaponKit::Build(SceneObject& root) const {
    Weapon& weapon = BuildThirdPerson(root);
    AddEcho(weapon);
    // What is switched on and off is worn, not held.
    if (!weapon.IsToggleable()) AddFirstPerson(weapon);
}

Weapon& WeaponKit::BuildThirdPerson(SceneObject& root) const {
    Weapon& weapon = spec.addKind(root, spec);
    weapon.configuration = spec.configuration;
    weapon.uiSprite = picture;
    const MuzzleRest muzzle = MuzzleRest::For(spec.move);
    weapon.configuration.muzzle = root.AddChild(MUZZLE_NODE, muzzle.position, muzzle.rotation);
    AddSound(weapon);
    AddThirdPerson(weapon);
    return weapon;
}

void WeaponKit::AddFirstPerson(Weapon& weapon) const {
    SceneObject& root = weapon.Object();
    SceneObject& stance = root.AddChild(STANCE_NODE, model.hip, Quaternion::Euler(model.hipAngles));
    SceneObject& gun = AddPart(stance, GUN_NODE, {}, body);
    AddPart(gun, MAGAZINE_NODE, {}, magazine);
    AddPart(gun, ACTION_NODE, bore, action);
    AddArms(root, gun, model.rightHand, model.leftHand);
    if (spec.flashSize > 0)
        weapon.configuration.muzzleFlash = AddMuzzleFlash(gun, model.muzzle, spec.flashSize * FIRST_PERSON_FLASH_SHARE);
    if (spec.move == HandMove::Shot) weapon.configuration.casing = AddCasingEjector(gun, model.ejector);

    auto& handling = stance.Add<AudioSource>();
    handling.spatialBlend = 0.4f;
    root.Add<HandlingSounds>().source = handling;
    root.Add<Animator>(controller);
}

void WeaponKit::AddThirdPerson(Weapon& weapon) const {
    SceneObject& node = weapon.Object().AddChild("Third Person");
    node.SetActive(false);
    AddMesh(node, whole);
    weapon.thirdPersonTransform = node;
    // Enlarged, to suit the soldiers' stout build.
    weapon.thirdPersonScale = whole->bounds.Size().z > LONG_WEAPON ? 1.1f : 1.35f;
    if (whole->bounds.Size().z <= LONG_WEAPON) node.Add<ShortHold>();
    weapon.thirdPersonOffset = model.muzzle * weapon.thirdPersonScale;
    if (spec.flashSize > 0)
        weapon.thirdPersonMuzzleFlash = AddMuzzleFlash(node, {}, spec.flashSize * THIRD_PERSON_FLASH_BOOST);
}

void WeaponKit::AddSound(Weapon& weapon) const {
    auto& source = weapon.Object().Add<AudioSource>();
    source.clip = spec.sound;
    source.minDistance = spec.loudness;
    source.maxDistance = spec.loudness * SOUND_REACH_PER_LOUDNESS;
}

void WeaponKit::AddEcho(Weapon& weapon) const {
    if (spec.flashSize == 0) return;
    auto& echo = weapon.Object().AddChild("Echo").Add<AudioSource>();
    echo.clip = SoundClip(Sound::ShotEcho);
    echo.minDistance = 2 * spec.loudness;
    weapon.reverbAudio = echo;
}

std::vector<WeaponManager::WeaponEntry> MakeEntries() {
    std::vector<WeaponManager::WeaponEntry> entries;
    for (const std::vector<WeaponSpec>& table : {GunSpecs(), GearSpecs()}) {
        for (const WeaponSpec& spec : table) {
            const auto kit = std::make_shared<const WeaponKit>(spec);
            const Template thirdPerson(spec.name, [kit](SceneObject& root) { kit->BuildThirdPerson(root); });
            entries.push_back({.name = spec.name,
                               .image = kit->Picture(),
                               .template_ = Template(spec.name, [kit](SceneObject& root) { kit->Build(root); }),
                               .thirdPersonTemplate = thirdPerson,
                               .slot = spec.slot,
                               .ADTimes = spec.adTimes});
        }
    }
    return entries;
}

}  // namespace

std::vector<WeaponManager::EntryPtr> MakeWeaponCatalogue() {
    static const std::vector<WeaponManager::WeaponEntry> originals = MakeEntries();
    std::vector<WeaponManager::EntryPtr> entries;
    for (const auto& original : originals) entries.push_back(std::make_shared<WeaponManager::WeaponEntry>(original));
    return entries;
}

}  // namespace anvil
