#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace anvil {

class Dropdown;

/// What the maker's own Android SDK offers.
class NativeApi : public Component {
public:
    /// Empty, with an error line, when it cannot be read.
    static std::string getIMEI();
    /// The game installs nothing itself: updates go through the store.
    static bool InstallApk(const std::string& /*path*/) { return true; }
};

/// Switches off an object that the Android build has no use for.
class AndroidDisableComponent : public Component {
public:
    void OnCreate() override { Object().SetActive(false); }
};

/// Marks the quality dropdown for a build that has to take the highest level out of it.
class IOSUltraQualityCrashBugfix : public Component {
public:
    Ref<Dropdown> m_pDropdown;
};

}  // namespace anvil
