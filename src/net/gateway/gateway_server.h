#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/pacing.h"
#include "net/gateway/gateway_account.h"

namespace anvil {

/// The watcher of the gateway connection, which lives from the first menu visit on. It picks a
/// gateway from the web server's list, logs in once connected, tries again after a loss, and drives
/// the client's time-outs. The client needs a MainThread beside it. A second one destroys its object.
///
/// The calls' budgets count real time on the device's clock (`PacingClock`), not the frames' durations added up, so
/// that a gateway that answers in time is never given up because frames ran ahead of the clock, as they do in a test.
class GatewayServer : public Component {
public:
    enum class ServerStatus { None = 0, OK = 1, Unable = 2, Version = 3 };

    /// Runs of the server-list check that are allowed between two successful connects.
    static constexpr int MAX_AUTO_RETRY_TIMES = 2;
    static inline Ref<GatewayServer> ins;

    void OnServerConnected();
    void OnServerConnectFaild();
    void OnServerDisconnected();
    void OnCheckVersionResult(bool /*ok*/) {}

    /// Downloads the server list and connects to one of its gateways.
    Routine Check();
    /// Waits 5 to 15 seconds, then checks again.
    Routine AsyncCheck();
    /// Stops a running check, unless the watcher is disabled or the client connected.
    void CheckStatus();
    void StopCheck();
    void ResetTryTimes() { RetryTimes = 0; }

    /// The player asks for online play. Unless a gateway is connected or being reached, or the server list has
    /// turned this client away, tries begin again at once, as at start-up, whatever the automatic ones came to:
    /// those give up after a few, and a gateway that was down for a while would otherwise stay out of reach until
    /// the game restarts. Nothing without a watcher.
    static void DialWhenAsked();
    /// Whether a try is under way: the server list being fetched or read, or a gateway being dialled.
    static bool IsTrying();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

    /// The server list has said that this client is not to connect. Never cleared.
    bool Disable = false;
    bool HasEverConnectServerOK = false;
    int RetryTimes = 0;

private:
    void StartCheck();
    void SendLogin(const GatewayAccount::Credentials& credentials);

    RoutineId _co_check_ = RoutineId::None;
    /// While a check runs, and from a connect until its outcome is reported.
    bool checking = false;
    bool dialling = false;
    /// When the calls were last swept.
    PacingClock::Clock::time_point realTimeTick;
    int total_faild_times = 0;
    /// The last server list, and the checks since it was downloaded.
    std::optional<std::string> _cache;
    int _cache_use_times = 0;
    GatewayAccount account;
};

}  // namespace anvil
