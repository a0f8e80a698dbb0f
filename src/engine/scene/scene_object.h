#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace anvil {

inline constexpr int LAYER_COUNT = 32;
/// One bit for each layer.
using LayerMask = int;
inline constexpr LayerMask ALL_LAYERS = ~0;
constexpr LayerMask MaskOf(int layer) {
    return 1 << layer;
}

/// Writes the local poses of a tree of objects only when somebody reads one of them: how a skeleton that nobody looks
/// at costs nothing. See `SceneObject::SetPoseSource`.
class PoseSource {
public:
    /// Says that the poses under `root`, its own included, are out of date.
    void MarkStale(SceneObject& root);

protected:
    ~PoseSource() = default;
    /// Sets the local poses.
    virtual void WritePose() = 0;

private:
    friend class SceneObject;
    bool stale = false;
};

/// A named node of the scene: a pose under a parent, and the components that give it behaviour. Objects are owned by
/// their parent, or by the scene; keep a `Ref` to them.
class SceneObject final : public Tracked {
public:
    enum class Search { ActiveOnly, IncludeInactive };

    /// A new, empty object at the scene's top level.
    static SceneObject& Create(std::string name, Vector3 position = {}, Quaternion rotation = {});
    /// A new, empty child, on this object's layer.
    SceneObject& AddChild(std::string childName, Vector3 localPosition = {}, Quaternion localRotation = {});
    ~SceneObject() override;

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerOfTree(int value);

    /// Active itself and all the way up.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// The tree that this object belongs to survives scene loads.
    void KeepAcrossLoads() { Root().kept = true; }

    // Components. On an active object, `Add` runs the creation hook at once. The searches go depth first, start with
    // this object itself, and also find interfaces.

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    /// Throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const;
    const std::vector<Component*>& Components() const { return components; }

    /// Calls `call(component)` for each component, guarded; the calls may add and destroy components.
    void ForEachComponent(const std::function<void(Component&)>& call) const;
    /// Offers the message to each component of an active object, and answers whether one knew it.
    bool SendMessage(std::string_view message, const std::string& argument = {}) const;

    // Hierarchy.

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Changes when a child is added, moved or destroyed at once: copy it before a loop that does so.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Keeps the world pose. None moves the object to the top level.
    void SetParent(SceneObject* newParent);
    /// Keeps the local scale, and takes the given local pose.
    void AttachTo(SceneObject* newParent, Vector3 localPosition = {}, Quaternion localRotation = {});
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself as well.
    bool IsUnder(const SceneObject& ancestor) const;
    /// By a path of child names, "Arm/Hand"; inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth; inactive ones too.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    // Pose. A scale acts along the object's own axes; nothing is ever sheared.

    Vector3 LocalPosition() const { return Local().position; }
    Quaternion LocalRotation() const { return Local().rotation; }
    Vector3 LocalScale() const { return Local().scale; }
    Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalPose(Vector3 position, Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 WorldScale() const { return World().scale; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 Forward() const { return Rotation() * Vector3::FORWARD; }
    Vector3 Right() const { return Rotation() * Vector3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vector3::UP; }
    Matrix4 LocalToWorld() const { return Matrix4::Compose(Position(), Rotation(), WorldScale()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void Move(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation((LocalRotation() * Quaternion::Euler(angles)).Normalized()); }
    void LookAt(Vector3 point, Vector3 up = Vector3::UP) { SetRotation(Quaternion::Look(point - Position(), up)); }

    /// Between local and world space: a direction is only turned, a vector also scaled, a point also moved.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 TransformVector(Vector3 vector) const { return Rotation() * Scale(vector, WorldScale()); }
    Vector3 TransformPoint(Vector3 point) const { return Position() + TransformVector(point); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }

    /// While the source is stale, reading or writing this object's pose has it write the pose first. The source takes
    /// itself off its objects before it goes.
    void SetPoseSource(PoseSource* source) { poseSource = source; }

private:
    friend class Component;
    friend class PoseSource;
    friend class SceneGraph;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::ONE;
    };

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    const Pose& Local() const {
        if (poseSource && poseSource->stale) RunPoseSource();
        return local;
    }
    const Pose& World() const {
        if (worldStale) ComputeWorld();
        return world;
    }
    Pose& EditLocal();
    void RunPoseSource() const;
    void ComputeWorld() const;
    void MarkMoved();

    void Adopt(Component* component, std::uint16_t hooks, bool wakesFirst);
    /// Runs the last hooks and unlinks it, unless that is under way already. If it answers true, the caller frees it.
    bool Remove(Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void Relink(SceneObject* newParent);
    void AnnounceNewParent();
    void RefreshActive();
    void SpreadActive(bool value, std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& all) const;
    /// Runs the tree's last hooks and unlinks it. The caller frees it.
    void Dismantle();
    void ExpireTree();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(Search search, std::vector<T*>& found) const;

    Pose local;
    mutable Pose world;
    SceneObject* parent = nullptr;
    PoseSource* poseSource = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    int layer = 0;
    mutable bool worldStale = true;  ///< When set, so it is on every descendant.
    bool watchesMoves = false;
    bool activeSelf = true;
    bool active = false;
    bool building = false;  ///< The root of a template that is still being built.
    bool held = false;      ///< Inactive until its template or scene is whole.
    bool kept = false;
    bool dying = false;

    friend void DestroyNow(Component*);
    friend void DestroyNow(SceneObject*);
};

/// As for components; an object takes its components and children with it.
void Destroy(SceneObject* object, float delay = 0);
void DestroyNow(SceneObject* object);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, Component::HooksOf<T>(), T::WAKES_FIRST);
    return *component;
}

template <class T>
T* SceneObject::Get() const {
    for (Component* component : components)
        if (T* match = dynamic_cast<T*>(component)) return match;
    return nullptr;
}

template <class T>
T& SceneObject::Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> found;
    for (Component* component : components)
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
}

template <class T>
T* SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent)
        if (T* match = object->Get<T>()) return match;
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren(Search search) const {
    if (T* match = Get<T>()) return match;
    for (const SceneObject* child : children) {
        if (!child->activeSelf && search == Search::ActiveOnly) continue;
        if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(Search search) const {
    std::vector<T*> found;
    Collect(search, found);
    return found;
}

template <class T>
void SceneObject::Collect(Search search, std::vector<T*>& found) const {
    for (Component* component : components)
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    for (const SceneObject* child : children)
        if (child->activeSelf || search == Search::IncludeInactive) child->Collect(search, found);
}

}  // namespace anvil
