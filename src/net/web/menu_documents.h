#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

// The menu's components that show what the web server publishes. Their widgets are authored.
namespace anvil {

class Text;

struct NotifyServerData {
    /// Throws std::runtime_error for a document that does not map.
    static NotifyServerData FromJson(const std::string& json);

    std::string notice;
};

struct ReleaseNoteData {
    /// Throws std::runtime_error for a document that does not map.
    static ReleaseNoteData FromJson(const std::string& json);

    std::string notice;
    int rule = 0;
};

/// Downloads the notice a second after its start and shows it; a long one scrolls as a ticker.
class NotifyServer : public Component {
public:
    Routine LoadWebJsonConfig();
    Routine PlayLoop();

    void OnFirstFrame() override;

    Ref<Text> txt_notice;
    /// The whole notice, and the part of it that is shown.
    std::optional<std::string> str;
    std::string loop;

private:
    Routine LoadAfterDelay();
};

/// Downloads the release note when the player asks for it, and fills in the rules of network battles.
class QuestStringOnServer : public Component {
public:
    /// The handler of the release-note button.
    void OnQuest();
    Routine LoadWebJsonConfig();

    /// Both texts are optional.
    Ref<Text> txt_release_note;
    Ref<Text> txt_rule;
    /// The panel that is shown with the note.
    Ref<SceneObject> img_notice;
    /// The document's address, in which "{0}" stands for the download source.
    std::string m_sURL;
    std::string m_sReleaseNote;
};

/// Covers the game once the client configuration has announced a newer version. It survives scene
/// loads; only the first one of a process lives, so that a closed overlay stays closed.
class VersionBlocker : public Component {
public:
    /// The handlers of the buttons that open the update page.
    void OncLICK() const { OnClickGo(); }
    void OnClickGo() const;
    void OnClickClose() const;
    /// The next one to be made is kept, as the first in a process is.
    static void ResetStatics() { hasExisted = false; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The overlay: a child of this component's object.
    Ref<SceneObject> canvas;
    Ref<Text> txt;
    Ref<SceneObject> btn_close;

private:
    /// Each visit of the menu builds another, and only the first lives on, closed or not.
    static inline bool hasExisted = false;
    int framesSinceCheck = 0;
};

}  // namespace anvil
