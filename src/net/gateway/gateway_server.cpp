#include "net/gateway/gateway_server.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/math/background_random.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/web_request.h"
#include "net/dev_config.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/rpc_client.h"
#include "net/gateway/server_list.h"

namespace anvil {
namespace {

/// How often the calls are swept for their time: often enough that a call left unanswered ends within a second of its
/// budget, so that a silent gateway shows the network error then, not up to 20 s later.
constexpr float SWEEP_PERIOD = 1;
constexpr int MAX_CACHE_USES = 2;
constexpr float MIN_RETRY_WAIT = 5;
constexpr float MAX_RETRY_WAIT = 15;
constexpr float MIN_BAD_LIST_WAIT = 0.1f;
constexpr float MAX_BAD_LIST_WAIT = 2;
/// Of the server list, in the log: enough for a few entries.
constexpr std::size_t LIST_EXCERPT = 240;

/// The body of the login call.
struct Login {
    std::string uuid;
    std::string password;
    int ds = 5;

    std::string ToJson() const {
        const nlohmann::ordered_json body = {{"uuid", uuid}, {"password", password}, {"ds", ds}};
        return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

/// Answers whether it dialled.
bool ConnectToOneOf(const ServerList& list) {
    const auto servers = list.Servers();
    if (servers.empty()) return false;
    const ServerPairInfo& chosen = *servers[BackgroundRandom().RangeInt(0, static_cast<int>(servers.size()))];
    RpcClient::ins().Connect(chosen.ip, chosen.port);
    for (const auto& server : servers) server->Dispose();
    return true;
}

}  // namespace

void GatewayServer::OnCreate() {
    if (ins) return DestroyNow(&Object());
    ins = this;
    Object().KeepAcrossLoads();
}

void GatewayServer::OnFirstFrame() {
    realTimeTick = PacingClock::Now();
    StartCheck();
}

void GatewayServer::OnFrame() {
    const auto now = PacingClock::Now();
    const float time_rpc = std::chrono::duration<float>(now - realTimeTick).count();
    if (time_rpc <= SWEEP_PERIOD) return;
    realTimeTick = now;
    RpcClient::ins().UpdateTimeOut(time_rpc);
}

void GatewayServer::OnApplicationQuit() {
    // The client's thread ends here, while everything that it uses still stands.
    RpcClient::DestroyInstance();
}

void GatewayServer::OnServerConnected() {
    dialling = false;
    HasEverConnectServerOK = true;
    total_faild_times = 0;
    RetryTimes = 0;
    account.Load([self = Ref(this)](const GatewayAccount::Credentials& credentials) {
        if (self) self->SendLogin(credentials);
    });
}

void GatewayServer::SendLogin(const GatewayAccount::Credentials& credentials) {
    const Login login{credentials.uuid, credentials.password};
    RpcClient::ins().SendRequest("login", "login", login.ToJson(), [self = Ref(this)](const RpcRespone& reply) {
        rpc::PlayerBaseInfo player;
        if (!self || !reply.ok || !reply.protocol->has_pb()) return;
        if (!BytesConverter::TryParse(BytesOf(reply.protocol->pb()), player) || player.ret() != 0) return;
        self->account.Store({player.uuid(), player.password()});
        Log::Info("login ok");
    });
}

void GatewayServer::OnServerConnectFaild() {
    dialling = false;
    if (!Disable) OnServerDisconnected();
}

void GatewayServer::OnServerDisconnected() {
    dialling = false;
    CheckStatus();
    StartRoutine(AsyncCheck());
}

void GatewayServer::CheckStatus() {
    if (!Disable && !RpcClient::ins().IsConnected()) StopCheck();
}

void GatewayServer::StopCheck() {
    checking = false;
    StopRoutine(std::exchange(_co_check_, RoutineId::None));
}

void GatewayServer::StartCheck() {
    if (Disable || RpcClient::ins().IsConnected()) return;
    StopCheck();
    // Before it starts, since it may end before it waits.
    checking = true;
    _co_check_ = StartRoutine(Check());
}

void GatewayServer::DialWhenAsked() {
    if (!ins || ins->Disable || RpcClient::ins().IsConnected() || IsTrying()) return;
    ins->ResetTryTimes();
    ins->StartCheck();
}

bool GatewayServer::IsTrying() {
    return ins && !ins->Disable && (ins->checking || ins->dialling);
}

Routine GatewayServer::AsyncCheck() {
    co_await WaitSeconds(BackgroundRandom().Range(MIN_RETRY_WAIT, MAX_RETRY_WAIT));
    StartCheck();
}

Routine GatewayServer::Check() {
    ++_cache_use_times;
    ++total_faild_times;
    if (++RetryTimes > MAX_AUTO_RETRY_TIMES) {
        checking = false;
        co_return;
    }

    if (!_cache || _cache_use_times > MAX_CACHE_USES) {
        Log::Info("cache is missing try get from server");
        // The two slashes are the web server's own path.
        const std::string address =
            Format("{}/kv//serverlist_{}.json", OperatorSettings::Current().webBase, DevConfig::DownloadSources);
        Log::Info("GatewayServer:{}", address);
        const WebRequest request = WebRequest::Get(address);
        while (!request.IsDone()) co_await WaitNextFrame();
        _cache = request.Text();
        _cache_use_times = 0;
    }

    const std::optional<ServerList> list = ServerList::FromJson(*_cache);
    if (list) Log::Info(LogExcerpt(*_cache, LIST_EXCERPT));
    const ServerStatus status = list ? list->status : ServerStatus::None;
    if (status == ServerStatus::OK) {
        checking = false;
        if (ConnectToOneOf(*list)) dialling = true;
    } else if (status == ServerStatus::Unable || status == ServerStatus::Version) {
        checking = false;
        Disable = true;
        Log::Warning("The server list turns this client away (status {}): it connects to no gateway",
                     static_cast<int>(status));
    } else {
        // A failed download says nothing about the gateways, so the retry asks the web server again.
        _cache.reset();
        co_await WaitRealSeconds(BackgroundRandom().Range(MIN_BAD_LIST_WAIT, MAX_BAD_LIST_WAIT));
        _co_check_ = RoutineId::None;
        checking = false;
        OnServerConnectFaild();
    }
}

}  // namespace anvil
