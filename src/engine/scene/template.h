#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/quaternion.h"

namespace anvil {

class SceneObject;

/// A recipe for a tree of objects: a function that builds and wires it on a given root. The tree stays inactive until
/// it is whole and placed; only then do its creation hooks run. Cheap to copy; the default one is none.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    /// `name` becomes the root's name.
    Template(std::string name, Builder build);

    /// Makes a template known by path, as "UI/Dialog". Its root is named after the last part.
    static Template Register(const std::string& path, Builder build);
    /// None when there is no such path.
    static Template Load(std::string_view path);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    /// Shared by the copies of one template and by no other; 0 for none.
    int Id() const;
    const std::string& Name() const;

    /// With the local pose that the builder gave the root. Throws for none.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// At a world pose.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

private:
    struct Recipe;
    const Recipe& Required() const;

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace anvil
