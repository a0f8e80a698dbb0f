/*
 * Draws the model in two passes: the camera on this object films it into a square texture, then a
 * second camera films a quad that shows that texture, and its picture is read back and saved. The
 * first pass must run first, since it hands its texture to the quad. Both passes switch their
 * camera off after one explicit render.
 */
#include "devtools/weapon_photo_shoot.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "weapons/weapon.h"

namespace anvil {

void WeaponPhotoShoot::OnFirstFrame() {
    camera = Object().Require<Camera>();
    Render();
}

void WeaponPhotoShoot::Render() {
    renderTexture = std::make_shared<RenderTexture>(FIRST_PASS_SIZE, FIRST_PASS_SIZE, 0);
    const Weapon* weapon = Scenes::Find<Weapon>();
    SceneObject* target = weapon ? &weapon->Object() : fallbackTarget.Get();
    if (!target) {
        Log::Error("No weapon target");
        return;
    }
    RenderFirstPass(PrepareModel(*target));
    const Bitmap portrait = RenderSecondPass();
    Log::Info("Writing stream");
    portrait.SavePng(FILE_NAME);
    Log::Info("Done!");
}

Bounds WeaponPhotoShoot::PrepareModel(SceneObject& target) const {
    target.SetPosition(Vector3::ZERO);
    if (const SceneObject* arms = target.FindChild("Arms")) {
        if (auto* renderer = arms->Get<Renderer>()) renderer->SetEnabled(false);
    }
    // Stops playback while the object stays active, which freezes the pose, so the box measured
    // below fits the model that is drawn.
    if (auto* animator = target.Get<Animator>()) animator->SetEnabled(false);

    Bounds bounds = Bounds::Around(Vector3::ZERO, Vector3::ZERO);
    for (Renderer* renderer : target.GetAllInChildren<Renderer>()) {
        // The arms switched off above are skipped too, so they neither widen the box nor take the
        // material.
        if (!renderer->IsEnabled()) continue;
        renderer->sharedMaterial = material;
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

void WeaponPhotoShoot::RenderFirstPass(const Bounds& bounds) {
    constexpr float CAMERA_X = -10;
    const float extent = bounds.Extents().z;
    Object().SetPosition({CAMERA_X, bounds.Center().y, bounds.Center().z});
    Log::Info("{}", extent);
    // At a multiplier of 1 the size is the extent plus 0.1; at 0.9 it is one and a half extents
    // plus 0.1.
    camera->orthographicSize = extent + extent * (5 - 5 * sizeMultiplier) + 0.1f;
    camera->aspect = 1;
    camera->targetTexture = renderTexture;
    pass2Quad->OwnMaterial().mainTexture = renderTexture;
    camera->Render();
    camera->SetEnabled(false);
}

Bitmap WeaponPhotoShoot::RenderSecondPass() {
    const auto picture = std::make_shared<RenderTexture>(large ? LARGE_WIDTH : WIDTH, HEIGHT, 0);
    pass2Camera->orthographicSize *= large ? 0.5f : 0.85f;
    pass2Camera->targetTexture = picture;
    pass2Camera->Render();
    pass2Camera->SetEnabled(false);
    // Read first: that carries out renders which still wait for a context, while the quad shows the first pass.
    Bitmap portrait = picture->ReadPixels();
    pass2Quad->OwnMaterial().mainTexture = picture;
    return portrait;
}

}  // namespace anvil
