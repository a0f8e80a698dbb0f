/*
 * Puts enabled colliders where the physics world can find them: with the trigger reporter, in the
 * list of a holder, or in a static shape of their own. The callbacks mostly just mark a component
 * as changed; `Sync` then does the work, and withdraws a solid collider from its old place before
 * it enters a new one. A collider's `holder` and that holder's `proxy->colliders` mirror each
 * other and have to change together. `Solid` works out the world-space shape from the object's
 * transform anew at each call.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"

namespace anvil {

using physics::Convex;
using physics::FromBullet;
using physics::IsInReach;
using physics::ToBullet;
using physics::World;

namespace {

// Takes the height from tip to tip, and a unit direction. A radius of 0.5 and a height of 2 put
// the segment's ends 0.5 to either side of the middle; a height below twice the radius leaves a
// sphere.
Convex CapsuleAlong(Vector3 middle, Vector3 direction, float radius, float height) {
    const Vector3 half = direction * Max(height / 2 - radius, 0);
    return Convex::Capsule(ToBullet(middle - half), ToBullet(middle + half), radius);
}

void RequireSound(const TriangleMesh& mesh) {
    const auto isVertex = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
    if (!std::all_of(mesh.indices.begin(), mesh.indices.end(), isVertex) ||
        !std::all_of(mesh.vertices.begin(), mesh.vertices.end(), IsInReach))
        throw std::invalid_argument("the mesh has a missing vertex, or one that is not finite");
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const {
    return Object().GetInParents<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const Convex solid = Solid();
    return Bounds::Around(FromBullet(solid.Center()), FromBullet(solid.Extents()) * 2);
}

void Collider::OnEnable() {
    MarkChanged();
}

void Collider::OnDisable() {
    Withdraw();
}

void Collider::OnMoved() {
    // A held collider moves with its holder, so only a static one has to be built again.
    if (!holder && !isTrigger) MarkChanged();
}

void Collider::OnParentChanged() {
    MarkChanged();
}

void Collider::OnLayerChanged() {
    // `Sync` returns early while the holder stays the same, so the holder's layer mask is renewed
    // from here.
    if (holder) holder->OnCollidersChanged();
    MarkChanged();
}

ColliderHolder* Collider::FindHolder() const {
    if (isTrigger || Triangles()) return nullptr;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        // On one object a group wins over a body, and holders that are not running are passed
        // over.
        if (auto* group = object->Get<ColliderGroup>(); group && group->IsRunning()) return group;
        if (auto* body = object->Get<Rigidbody>(); body && body->IsRunning()) return body;
    }
    return nullptr;
}

void Collider::Sync() {
    if (isTrigger) return World::Get().reporter.AddTrigger(*this);
    ColliderHolder* newHolder = FindHolder();
    // A static collider does not stop here even if it stays static: its shape was made for the old
    // pose and has to be replaced.
    if (holder && holder == newHolder) return;
    Withdraw();
    if (newHolder) {
        holder = newHolder;
        holder->proxy->colliders.push_back(this);
        holder->OnCollidersChanged();
        return;
    }
    const Bounds bounds = WorldBounds();
    const TriangleMesh* triangles = Triangles();
    if (triangles && triangles->indices.size() < 3) return;
    // A bound that is NaN or too far off leaves the collider without a shape until it is next
    // marked as changed.
    if (IsInReach(bounds.min) && IsInReach(bounds.max))
        staticShape = std::make_unique<physics::StaticShape>(*this, triangles);
}

void Collider::Withdraw() {
    staticShape.reset();
    if (isTrigger) World::Get().reporter.RemoveTrigger(*this);
    if (ColliderHolder* former = std::exchange(holder, nullptr)) {
        std::erase(former->proxy->colliders, this);
        former->OnCollidersChanged();
    }
}

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : size(size) {
    this->center = center;
}

Convex BoxCollider::Solid() const {
    return Convex::Box(ToBullet(Object().TransformPoint(center)), ToBullet(Scale(size, Object().WorldScale()) / 2),
                       ToBullet(Object().Rotation()));
}

SphereCollider::SphereCollider(float radius, Vector3 center) : radius(radius) {
    this->center = center;
}

Convex SphereCollider::Solid() const {
    const Vector3 scale = Abs(Object().WorldScale());
    // A sphere cannot stretch, so the largest axis counts: a radius of 0.5 at scale (1, 2, -3)
    // becomes 1.5.
    return Convex::Sphere(ToBullet(Object().TransformPoint(center)), radius * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vector3 center, int axis)
    : radius(radius), height(height), axis(axis) {
    this->center = center;
}

Convex CapsuleCollider::Solid() const {
    const Vector3 scale = Abs(Object().WorldScale());
    Vector3 along;
    along[axis] = 1;
    // For axis 1 the other two are 2 and 0. A radius of 0.5 and a height of 2 at scale (2, 3, 1)
    // become a radius of 1 and a height of 6.
    return CapsuleAlong(Object().TransformPoint(center), Object().TransformDirection(along),
                        radius * Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), height * scale[axis]);
}

MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh(std::move(mesh)) {
    if (!this->mesh) throw std::invalid_argument("a mesh collider needs a mesh");
    RequireSound(*this->mesh);
}

MeshCollider::MeshCollider(TriangleMesh mesh) : MeshCollider(std::make_shared<const TriangleMesh>(std::move(mesh))) {}

Convex MeshCollider::Solid() const {
    Bounds bounds;
    for (const Vector3 vertex : mesh->vertices) bounds.Include(Object().TransformPoint(vertex));
    // A mesh without vertices answers with a point at the object, not with an empty box.
    if (bounds.IsEmpty()) bounds.Include(Object().Position());
    return Convex::Box(ToBullet(bounds.Center()), ToBullet(bounds.Extents()), btQuaternion::getIdentity());
}

ColliderHolder::ColliderHolder() : proxy(std::make_unique<physics::Proxy>()) {}

ColliderHolder::~ColliderHolder() = default;

const std::vector<Collider*>& ColliderHolder::Colliders() const {
    return proxy->colliders;
}

void ColliderHolder::OnEnable() {
    // Colliders that were running before this holder have to find it.
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->MarkChanged();
    MarkChanged();
}

void ColliderHolder::OnDisable() {
    World::Get().index.Remove(*proxy);
    for (Collider* collider : std::exchange(proxy->colliders, {})) {
        // Cleared here so that the collider's next `Withdraw` leaves this holder alone; its `Sync`
        // then finds another holder or makes it static.
        collider->holder = nullptr;
        collider->MarkChanged();
    }
}

void ColliderHolder::OnCollidersChanged() {
    // Built from nothing, so that the layer of a collider that has left drops out.
    proxy->layers = 0;
    for (const Collider* collider : proxy->colliders) proxy->layers |= MaskOf(collider->Layer());
    MarkChanged();
}

ColliderGroup::ColliderGroup(float radius, float height, Vector3 center)
    : radius(radius), height(height), center(center) {
    proxy->isGroup = true;
}

void ColliderGroup::Sync() {
    physics::ColliderIndex& index = World::Get().index;
    const Vector3 middle = Object().TransformPoint(center);
    if (proxy->colliders.empty() || !IsInReach(middle)) return index.Remove(*proxy);
    // Unlike those of a capsule collider, this radius and height are not scaled with the object.
    proxy->bounds = CapsuleAlong(middle, Object().Up(), radius, height);
    index.Place(*proxy);
}

}  // namespace anvil
