/*
 * Connects to the configured test gateway and plays a fixed chain of requests: verify, then login,
 * then a password reset message. Each request names the next step as its reply handler, so they go
 * out one after another. The frame callback keeps the client's timeouts running, and destruction
 * disconnects it.
 */
#include "devtools/test_server_host.h"

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "foundation/main_thread.h"
#include "net/gateway/rpc_client.h"

namespace anvil {
namespace {

constexpr const char* VERSION_TAG = "zop.1.17.0-2018924";

void LogReply(const RpcRespone& outcome) {
    if (outcome.protocol) Log::Error(outcome.Json());
}

void AskForPasswordReset(const RpcRespone&) {
    const nlohmann::json body = {{"phone", OperatorSettings::Current().testPhone}};
    RpcClient::ins().SendRequest("account", "forgot_pwd_sms", body.dump(), LogReply);
}

void LogIn(const RpcRespone&) {
    RpcClient::ins().SendRequest("login", "login", TestServerHost::Login().ToJson(), AskForPasswordReset);
}

}  // namespace

TestServerHost::Login::Login()
    : uuid(OperatorSettings::Current().testAccount), pwd(OperatorSettings::Current().testPassword) {}

std::string TestServerHost::Login::ToJson() const {
    // An ordered_json keeps the fields in the order written here, where a plain json object would
    // sort them by name.
    return nlohmann::ordered_json{{"uuid", uuid}, {"pwd", pwd}, {"ds", ds}}.dump();
}

Routine TestServerHost::ConnectAndRun() {
    Object().Add<MainThread>();
    RpcClient::ins().Connect(OperatorSettings::Current().testGatewayAddress,
                             OperatorSettings::Current().testGatewayPort);
    // Connect is not awaited; this second gives the connection time to come up before the first
    // request.
    co_await WaitSeconds(1);
    Run();
}

void TestServerHost::Run() {
    RpcClient::ins().SendRequest("verify", "trust_me", VERSION_TAG, LogIn);
}

void TestServerHost::OnFrame() {
    RpcClient::ins().UpdateTimeOut(Time::Delta());
}

void TestServerHost::OnDestroy() {
    RpcClient::ins().Disconnect(false);
}

}  // namespace anvil
