#pragma once

#include <string>

#include "engine/scene/component.h"

namespace anvil {

class Analytics;

/// Starts the analytics SDK. One is made at start-up, on an object that is kept across scene loads; without a started
/// host, every record is dropped.
class UmengSDKHost : public Component {
public:
    static inline Ref<UmengSDKHost> ins;
    bool hasRun = false;

    void Run();

    static void Event(const std::string& id, const std::string& label = {});
    static void SetUserLevel(int level);
    static void StartLevel(const std::string& name);
    static void FinishLevel(const std::string& name);
    static void FailLevel(const std::string& name);
    /// The SDK knows levels only by name.
    static void StartLevel(int /*index*/) {}
    static void EndLevel(int /*index*/) {}
    static void UseItem(const std::string& item, int count, double price);
    static void RecordCdKeyFirst();
    static void RecordCdKeyMulti();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// None until a host has started it.
    static Analytics* Sdk();
};

/// Starts the crash reporter, once in a process.
class BuglyDebuger : public Component {
public:
    static inline bool hasInit = false;
    static void ResetStatics() { hasInit = false; }

    static const std::string& BuglyAppIDForAndroid();
    static const std::string& BuglyAppIDForiOS();
    static void InitSDK();

    void OnFirstFrame() override { InitSDK(); }
};

}  // namespace anvil
