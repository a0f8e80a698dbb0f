#pragma once

#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/telemetry.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace anvil {

class WebStandIn;

/// The whole game with a data folder of its own, on a scripted device, before its first scene.
class MenuTest : public EngineTest {
protected:
    static constexpr const char* CONFIG_PATH = "/kv/1.4.3/client_config_3.json";

    struct ScriptedDevice : Device {
        int SystemMemoryMegabytes() const override { return megabytes; }
        bool IsInternetReachable() const override { return reachable; }
        bool OpenTrustedUrl(const std::string& address) override {
            opened.push_back(address);
            return true;
        }

        int megabytes = 3000;
        bool reachable = true;
        std::vector<std::string> opened;
    };

    struct RecordedAnalytics : Analytics {
        void Event(const std::string& id) override { events.push_back(id); }

        std::vector<std::string> events;
    };

    MenuTest();
    ~MenuTest() override;

    /// Takes the place of the bundled documents.
    static void UseWeb(const WebStandIn& web);
    /// Through the splash the first time. Returns once the configuration's download has ended.
    void VisitMenu();
    /// From the start screen.
    void OpenForm();
    void OpenLobby();

    void Tap(const std::string& control);
    void Type(const std::string& field, const std::string& text);
    static bool Reaches(const std::string& control);

    TemporaryFolder folder;
    ScriptedDevice device;
    RecordedAnalytics analytics;
};

}  // namespace anvil
