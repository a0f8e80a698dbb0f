/*
 * Keeps the registered scenes and replaces the current one. A request only notes the scene and the
 * frame from which it is due; RunPendingLoad carries it out later, so the code that asks keeps its
 * objects until then. Searches by path or tag walk the live tree and pass over an inactive object
 * with its whole subtree.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

struct SceneEntry {
    SceneInfo info;
    Scenes::Builder build;
};

struct PendingLoad {
    SceneEntry scene;
    int frame;
};

std::vector<SceneEntry> entries;
std::optional<PendingLoad> pending;
SceneInfo current;

bool Matches(const SceneInfo& info, std::string_view name) {
    return info.name == name;
}
bool Matches(const SceneInfo& info, int buildIndex) {
    return info.buildIndex == buildIndex;
}

template <class Key>
const SceneEntry* FindEntry(Key key) {
    for (const SceneEntry& entry : entries)
        if (Matches(entry.info, key)) return &entry;
    return nullptr;
}

template <class Key>
void Request(Key key, int framesAhead) {
    // The entry is copied, so registering the scene anew does not alter a load already asked for.
    // LoadAsync in frame 100 stores 101, and a check made during frame 100 passes it over. An
    // unknown key leaves an earlier request in place.
    if (const SceneEntry* entry = FindEntry(key))
        pending = PendingLoad{*entry, Time::FrameCount() + framesAhead};
    else
        Log::Error("there is no scene \"{}\"", key);
}

/// Depth first over the active objects, until `visit` answers true.
template <class Visit>
bool VisitActive(const std::vector<SceneObject*>& objects, const Visit& visit) {
    return std::any_of(objects.begin(), objects.end(), [&](SceneObject* object) {
        return object->IsActive() && (visit(*object) || VisitActive(object->Children(), visit));
    });
}

}  // namespace

void Scenes::Register(std::string name, int buildIndex, Builder build) {
    // Replaces a scene of the same name, and has to run before the name is moved away. Build
    // indexes are not compared; of two equal ones, the entry that comes first in the list is
    // found.
    std::erase_if(entries, [&](const SceneEntry& entry) { return entry.info.name == name; });
    entries.push_back({{std::move(name), buildIndex}, std::move(build)});
}

bool Scenes::Exists(std::string_view name) {
    return FindEntry(name) != nullptr;
}

void Scenes::Load(std::string_view name) {
    Request(name, 0);
}
void Scenes::Load(int buildIndex) {
    Request(buildIndex, 0);
}
void Scenes::LoadAsync(std::string_view name) {
    Request(name, 1);
}
void Scenes::LoadAsync(int buildIndex) {
    Request(buildIndex, 1);
}

bool Scenes::IsLoading() {
    return pending.has_value();
}

const SceneInfo& Scenes::Current() {
    return current;
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return SceneGraph::Roots();
}

SceneObject* Scenes::FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    const bool exists = VisitActive(Roots(), [&](SceneObject& object) {
        if (object.name != path.substr(0, slash)) return false;
        found = slash == path.npos ? &object : object.FindChild(path.substr(slash + 1));
        // If the rest of the path is missing or inactive, the search goes on to the next object of
        // that name. A rejected object may remain in the variable, which is why the result depends
        // on the walk's answer.
        return found && found->IsActive();
    });
    return exists ? found : nullptr;
}

std::vector<SceneObject*> Scenes::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    VisitActive(Roots(), [&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

void Scenes::SendMessage(std::string_view objectName, std::string_view message, const std::string& argument) {
    const SceneObject* object = FindObject(objectName);
    if (!object || !object->SendMessage(message, argument))
        Log::Warning("nobody took the message \"{}\" to \"{}\"", message, objectName);
}

void Scenes::RunPendingLoad() {
    if (!pending || pending->frame > Time::FrameCount()) return;
    const SceneEntry scene = std::move(pending->scene);
    // Emptied before any hook or builder runs, so a load that one of them asks for is kept for a
    // later call.
    pending.reset();

    SceneGraph::DestroyRoots(false);
    SceneGraph::CollectGarbage();
    Graphics::ResetScene();
    StoredSettings::Save();
    // Set before the build, so that creation hooks already get the new scene from Current.
    current = scene.info;
    Time::clocks.sceneLoaded = Time::Precise();
    SceneGraph::BuildScene(scene.build);
    loaded.Raise(current);
}

void Scenes::Clear() {
    SceneGraph::DestroyRoots(true);
    SceneGraph::CollectGarbage();
    entries.clear();
    // Comes after the objects, so that a load asked for by a last hook is dropped too.
    pending.reset();
    current = {};
    loaded.Clear();
}

}  // namespace anvil
