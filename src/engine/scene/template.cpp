/*
 * Builds object trees from stored builder functions and looks those up by path. A template is a
 * shared pointer to a constant recipe, so its copies have one id, name and builder. Both kinds of
 * instantiation let the recipe build the tree while it is held, set a world pose if one was given,
 * and only then release it.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace anvil {

struct Template::Recipe {
    int id;
    std::string name;
    Builder build;

    /// Leaves the tree held, for the caller to place and release.
    SceneObject& Build(SceneObject* parent) const {
        SceneObject& root = SceneGraph::Make(name, parent, true);
        root.SetLayer(0);
        try {
            build(root);
        } catch (...) {
            // A builder that fails halfway would otherwise leave a held, partly built tree behind.
            DestroyNow(&root);
            throw;
        }
        return root;
    }
};

namespace {

std::map<std::string, Template, std::less<>>& Registry() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

}  // namespace

Template::Template(std::string name, Builder build) {
    static int lastId = 0;
    recipe = std::make_shared<Recipe>(Recipe{++lastId, std::move(name), std::move(build)});
}

Template Template::Register(const std::string& path, Builder build) {
    // "UI/Dialog" gives the name "Dialog"; without a slash, npos + 1 wraps to 0 and the whole path
    // is the name. Registering a path again replaces its entry, while earlier copies keep their
    // recipe.
    return Registry()[path] = Template(path.substr(path.rfind('/') + 1), std::move(build));
}

Template Template::Load(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? Template() : found->second;
}

const Template::Recipe& Template::Required() const {
    if (!recipe) throw std::logic_error("the template is missing");
    return *recipe;
}

int Template::Id() const {
    return recipe ? recipe->id : 0;
}

const std::string& Template::Name() const {
    return Required().name;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = Required().Build(parent);
    SceneGraph::Release(root);
    return root;
}

SceneObject& Template::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const {
    SceneObject& root = Required().Build(parent);
    root.SetPose(position, rotation);
    SceneGraph::Release(root);
    return root;
}

}  // namespace anvil
