#pragma once

#include <string>

#include "engine/scene/component.h"

namespace anvil {

/// Drives the gateway client through three calls against the developers' test server, whatever each one's outcome, and
/// logs the last reply. The server and the account are operator's settings.
class TestServerHost : public Component {
public:
    /// The body of the login call.
    struct Login {
        std::string uuid;
        std::string pwd;
        int ds = 5;

        /// With the test account.
        Login();
        std::string ToJson() const;
    };

    /// Sends the first call.
    static void Run();

    void OnFirstFrame() override { StartRoutine(ConnectAndRun()); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine ConnectAndRun();
};

}  // namespace anvil
