/*
 * Keeps the tree of scene objects whole while objects are made, moved, switched on and off, and
 * destroyed. A change of activity sets the flags down the whole tree first and then hands the
 * affected components to SceneGraph::RefreshAll, so their hooks find the tree already changed. A
 * change of parent likewise links first and announces afterwards. Destruction goes through
 * Dismantle, which runs the last hooks and unlinks the tree, and ends in the destructor, which
 * frees components and children.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/type_name.h"

namespace anvil {

SceneObject& SceneObject::Create(std::string name, Vector3 position, Quaternion rotation) {
    SceneObject& object = SceneGraph::Make(std::move(name), nullptr, false);
    object.SetLocalPose(position, rotation);
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition, Quaternion localRotation) {
    SceneObject& child = SceneGraph::Make(std::move(childName), this, false);
    child.SetLocalPose(localPosition, localRotation);
    return child;
}

SceneObject::~SceneObject() {
    // Whatever was added to the tree after its destruction is still alive.
    ExpireTree();
    for (const Component* component : components) delete component;
    for (const SceneObject* child : children) delete child;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LAYER_COUNT) throw std::out_of_range(Format("there is no layer {}", value));
    if (std::exchange(layer, value) == value) return;
    for (Component* component : components) component->OnLayerChanged();
}

void SceneObject::SetLayerOfTree(int value) {
    // A layer out of range throws here, before any object of the tree has changed.
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerOfTree(value);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool value = activeSelf && !held && !dying && (!parent || parent->active);
    // An object switched on under an inactive parent returns here without a hook. It keeps
    // activeSelf, so SpreadActive reaches it once the parent becomes active.
    if (value == active) return;
    std::vector<Component*> affected;
    SpreadActive(value, affected);
    SceneGraph::RefreshAll(affected);
}

// Lists a parent's components before its children's. A child that is switched off or held is left
// out with its subtree, since it was inactive before and stays so.
void SceneObject::SpreadActive(bool value, std::vector<Component*>& affected) {
    active = value;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children)
        if (child->activeSelf && !child->held) child->SpreadActive(value, affected);
}

void SceneObject::Adopt(Component* component, std::uint16_t hooks, bool wakesFirst) {
    component->object = this;
    component->hooks = hooks;
    component->wakesFirst = wakesFirst;
    // A component added to an object that is being dismantled starts out as dying, so the loop in
    // Dismantle does not count it.
    component->dying = dying;
    watchesMoves = watchesMoves || component->HasHook(Hook::Moved);
    components.push_back(component);
    component->Refresh();
}

bool SceneObject::Remove(Component& component) {
    // False tells a second caller, such as a last hook that destroys its own component, that the
    // removal is under way, so that only the first caller frees it.
    if (component.dying) return false;
    SceneGraph::Retire({&component});
    component.StopAllRoutines();
    component.CancelAllCalls();
    component.Expire();
    std::erase(components, &component);
    return true;
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const {
    all.insert(all.end(), components.begin(), components.end());
    for (const SceneObject* child : children) child->CollectComponents(all);
}

void SceneObject::Dismantle() {
    dying = true;
    // Last hooks may hang more on the tree.
    for (std::vector<Component*> all;; all.clear()) {
        CollectComponents(all);
        // The loop ends when a pass finds only dying components. What a last hook adds to a child
        // is thus retired in the next pass.
        std::erase_if(all, [](const Component* component) { return component->dying; });
        if (all.empty()) break;
        SceneGraph::Retire(all);
    }
    // Siblings and World both read the parent, so they come before it is cleared. Taking the world
    // pose as the local one leaves the object where it stood: local x 1 under a plain parent at x
    // 10 becomes 11.
    std::erase(Siblings(), this);
    if (parent) local = World();
    parent = nullptr;
    ExpireTree();
}

void SceneObject::ExpireTree() {
    dying = true;
    active = false;
    poseSource = nullptr;
    Expire();
    for (Component* component : components) {
        component->StopAllRoutines();
        component->CancelAllCalls();
        component->Expire();
    }
    for (SceneObject* child : children) child->ExpireTree();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("\"{}\" has no {}", name, SimpleTypeName(type)));
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& call) const {
    // Walks a copy, so a call may add a component without disturbing the loop; the new one is not
    // called this time.
    for (Component* component : std::vector(components))
        if (component->IsAlive()) component->Guarded([&] { call(*component); });
}

bool SceneObject::SendMessage(std::string_view message, const std::string& argument) const {
    bool known = false;
    ForEachComponent([&](Component& component) {
        if (!active) return;
        // A handler that throws did know the message.
        const bool knownBefore = std::exchange(known, true);
        // A later false does not undo an earlier true: if the first component knows the message
        // and the second does not, the answer stays true.
        known = component.OnMessage(message, argument) || knownBefore;
    });
    return known;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : SceneGraph::Roots();
}

void SceneObject::Relink(SceneObject* newParent) {
    // Both checks come before the first change, so a throw leaves the tree as it was. IsUnder
    // counts the object itself, which also rules out being its own parent.
    if (newParent && newParent->IsUnder(*this))
        throw std::logic_error(Format("\"{}\" cannot be its own ancestor", name));
    if (newParent && !newParent->IsAlive())
        throw std::logic_error(Format("the new parent of \"{}\" is destroyed", name));
    if (newParent == parent) return;
    // Has to be read while the old parent is still linked. A branch of a kept tree that moves to
    // the top level stays kept; under a parent the flag is cleared, since the root carries it for
    // the tree.
    kept = !newParent && Root().kept;
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
}

void SceneObject::AnnounceNewParent() {
    std::vector<Component*> all;
    CollectComponents(all);
    for (Component* component : all) component->Guarded([&] { component->OnParentChanged(); });
    // A new top-level object of a scene being built is held; as a child it follows its parent instead.
    if (parent && !building) held = false;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (dying || newParent == parent) return;
    // A copy, because Relink makes the cached world pose stale.
    const Pose before = World();
    Relink(newParent);
    SetPose(before.position, before.rotation);
    // Takes the new parent's scale out again, axis by axis: world scale 6 under a parent scaled by
    // 2 gives local scale 3. Where the parent's scale is 0, the local scale stays as it was.
    const Vector3 outer = parent ? parent->WorldScale() : Vector3::ONE;
    for (int axis = 0; axis < 3; ++axis)
        if (outer[axis] != 0) EditLocal().scale[axis] = before.scale[axis] / outer[axis];
    AnnounceNewParent();
}

void SceneObject::AttachTo(SceneObject* newParent, Vector3 localPosition, Quaternion localRotation) {
    if (dying) return;
    // With the same parent only the local pose is set: Relink returns early and OnParentChanged
    // does not run.
    const bool changes = newParent != parent;
    Relink(newParent);
    SetLocalPose(localPosition, localRotation);
    if (changes) AnnounceNewParent();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An object that is already unlinked is not put back. The index counts without this object: in
    // A, B, C, moving A to 5 is clamped to 2 and gives B, C, A.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // A failed search goes on to the next child of the same name: if only the second "Arm" has
        // a "Hand", "Arm/Hand" still finds it.
        if (SceneObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    // Each child's subtree is searched before the next child, so a match deep under the first
    // child wins over the second child itself.
    for (SceneObject* child : children)
        if (SceneObject* found = child->name == descendantName ? child : child->FindDescendant(descendantName))
            return found;
    return nullptr;
}

}  // namespace anvil
