#include <gmock/gmock.h>

#include "engine/core.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/stored_settings.h"
#include "foundation/main_thread.h"
#include "foundation/utils.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/gateway_server.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/rpc_client.h"
#include "net/gateway/rpc_service.h"
#include "net/gateway/server_list.h"
#include "net/gateway/xxtea.h"
#include "net/room/public_data.h"
#include "support/engine/engine_test.h"
#include "support/engine/web_stand_in.h"
#include "support/held_clock.h"
#include "support/net/gateway_stand_in.h"

namespace anvil {
namespace {

using Status = RpcTcpSocket::Status;
using testing::ElementsAre;
using namespace std::chrono_literals;

constexpr const char* SERVER_LIST = "/kv//serverlist_3.json";

// The fixture is itself the socket's listener. It records status changes and ignores pushed
// requests and responses.
class GatewayTransportThreads : public EngineTest, public RpcTcpSocket::Listener {
protected:
    GatewayTransportThreads() { SceneObject::Create("Dispatcher").Add<MainThread>(); }

    void OnTcpStatusChange(Status status) override { statuses.push_back(status); }
    void PushResponse(std::uint32_t, RpcRespone) override {}
    void PushRequest(std::uint32_t, const std::string&, const std::string&, ByteView) override {}

    std::vector<Status> NextStatuses(std::size_t count) {
        // The result of the wait is ignored on purpose: everything gathered is handed over and the
        // list emptied, so a missing status and a surplus one both fail the caller's ElementsAre.
        WaitUntil([&] { return statuses.size() >= count; });
        return std::exchange(statuses, {});
    }

    int Connect() {
        const int client = server.Clients();
        socket.Connect("127.0.0.1", server.Port());
        // Statuses left over from an earlier connection would make this fail, so a test takes them
        // with NextStatuses before it connects again.
        EXPECT_THAT(NextStatuses(2), ElementsAre(Status::Connecting, Status::Connected));
        EXPECT_TRUE(WaitUntil([&] { return server.Clients() > client; }));
        return client;
    }

    LoopbackServer server;
    RpcTcpSocket socket{*this};
    std::vector<Status> statuses;
};

TEST_F(GatewayTransportThreads, ReportsHowEachConnectionEndsAndConnectsAgain) {
    // A port out of range is turned down without a Connecting status, and so is a host name below.
    // A closed port does get as far as Connecting.
    for (const int noPort : {99999, -1}) {
        socket.Connect("127.0.0.1", noPort);
        EXPECT_THAT(NextStatuses(1), ElementsAre(Status::Disconnected));
    }
    socket.Connect("localhost", server.Port());
    EXPECT_THAT(NextStatuses(1), ElementsAre(Status::Disconnected));
    socket.Connect("127.0.0.1", LoopbackServer::ClosedPort());
    EXPECT_THAT(NextStatuses(2), ElementsAre(Status::Connecting, Status::ConnectFaild));
    // Its connect is never answered: the kernel would wait for two minutes.
    DeafListener deaf;
    deaf.Fill();
    socket.Connect("127.0.0.1", deaf.Port());
    EXPECT_THAT(NextStatuses(2), ElementsAre(Status::Connecting, Status::ConnectFaild));

    // The first ending is a whole frame whose eight bytes make no message. The other two announce
    // 256 bytes and bring one, after which either the server hangs up or the client stops. Each
    // must give a single Disconnected and close the server's side too.
    const std::function<void(int)> endings[] = {
        [&](int client) { server.Send(client, FromHex("000008 00 0102030405060708")); },
        [&](int client) { server.Send(client, FromHex("000100 00 01")), server.HangUp(client); },
        [&](int client) { server.Send(client, FromHex("000100 00 01")), socket.Terminal(); },
    };
    for (const auto& end : endings) {
        const int client = Connect();
        end(client);
        EXPECT_THAT(NextStatuses(1), ElementsAre(Status::Disconnected));
        EXPECT_FALSE(socket.IsConnected());
        EXPECT_TRUE(WaitUntil([&] { return !server.IsOpen(client); }));
    }
}

TEST_F(GatewayTransportThreads, AGatewayThatFloodsTheGameOrDoesNotReadLosesTheLink) {
    // Half a megabyte each, in a few kilobytes: the game, which runs no frame meanwhile, refuses the seventeenth.
    const int flooded = Connect();
    // A long run of one letter compresses to under 4000 bytes, so very little traffic unpacks to a
    // great deal of waiting data.
    const Bytes push = GatewayPushFrame("Room", "Test1", std::string(500000, 'x'));
    EXPECT_LT(push.size(), 4000);
    for (int i = 0; i < 20; ++i) server.Send(flooded, push);
    // A plain sleep is used because WaitUntil would run frames, and the game would then work off
    // the pushes instead of letting them pile up.
    for (int wait = 0; wait < 2000 && server.IsOpen(flooded); ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(server.IsOpen(flooded));
    EXPECT_THAT(NextStatuses(1), ElementsAre(Status::Disconnected));

    DeafListener deaf;
    socket.Connect("127.0.0.1", deaf.Port());
    EXPECT_THAT(NextStatuses(2), ElementsAre(Status::Connecting, Status::Connected));
    Bytes noise(500000);
    // Random bytes do not compress, so the six responses stay close to 3,000,000 bytes on the wire
    // while the peer reads none of them.
    for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(Random().Bits());
    for (int i = 0; i < 6; ++i) socket.SendResponse(std::make_shared<ClientRpcWrapper>(1, noise));
    EXPECT_THAT(NextStatuses(1), ElementsAre(Status::Disconnected));
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_GE(log.Count("The gateway link is dropped"), 2);
}

TEST_F(GatewayTransportThreads, ADerivedKeyEncryptsUntilTheNextConnect) {
    const auto replyReadWith = [&](int client, const std::string& key) {
        socket.SendResponse(std::make_shared<ClientRpcWrapper>(7, FromHex("aa")));
        // Sixteen bytes are a header of four and twelve encrypted ones: the seven bytes of plain
        // text padded to eight, plus a word for the length.
        WaitUntil([&] { return server.Received(client).size() == 16; });
        return Xxtea::Decrypt(ByteView(server.Received(client)).subspan(4), BytesOf(key));
    };
    const int first = Connect();
    socket.SetTruseMeString("!!!!!!!!!!!!!!!#zz");
    // Each character of the key is the sum of one given character and the next: 0x21 + 0x21 is 'B'
    // and 0x21 + 0x23 is 'D'. The last, '#', stands as it was, and the "zz" after it plays no
    // part.
    EXPECT_EQ(replyReadWith(first, "BBBBBBBBBBBBBBD#"), FromHex("12 05 0807 1201aa"));

    socket.Terminal();
    // Takes the Disconnected of the first connection, since Connect expects to see only its own
    // two statuses.
    NextStatuses(1);
    const int second = Connect();
    // Fifteen characters are one too few for a key, so none is derived. The request below then
    // gets its timeout before SendRequest returns, and nothing of it reaches the server.
    socket.SetTruseMeString("only 15 letters");
    bool timedOut = false;
    socket.SendRequest(
        std::make_shared<ClientRpcWrapper>("s", "m", "", [&](auto& reply) { timedOut = reply.timeout; }));
    EXPECT_TRUE(timedOut);
    // The reply opens with the configured key, which shows that the key derived on the first
    // connection did not carry over.
    EXPECT_TRUE(replyReadWith(second, OperatorSettings::Current().gatewayKey));
}

/// Answers at once. Without `secret` it is a keyring that cannot be used.
struct ScriptedKeyring : CredentialStore {
    void Read(const std::string&, ReadCallback done) override { done(secret); }
    void Write(const std::string&, const std::string& value, WriteCallback done) override {
        // A value is kept only while the keyring is usable; otherwise the write reports false and
        // changes nothing.
        if (secret) secret = value;
        done(secret.has_value());
    }

    // Engaged but empty means a working keyring with nothing in it yet, which is not the same as
    // nullopt.
    std::optional<std::string> secret = "";
};

class GatewayThreads : public EngineTest {
protected:
    GatewayThreads() {
        CredentialStore::Use(keyring);
        OperatorSettings::Current().webBase = web.Base();
        gateway.ListOn(web);
        // The waits between attempts count game time; the calls' budgets count real time.
        Time::SetScale(50);
    }
    /// The game quits while it is connected.
    ~GatewayThreads() override { engine.reset(); }

    GatewayServer& StartWatcher() {
        SceneObject& object = SceneObject::Create("Gateway");
        object.Add<MainThread>();
        return object.Add<GatewayServer>();
    }

    /// Answers the body of the login.
    std::string AwaitLogin() {
        // logins counts the logins already waited for, so each call waits for one more line than
        // the last and a second call cannot be satisfied by the first login.
        EXPECT_TRUE(WaitUntil([&] { return log.Count("login ok") > logins; }));
        ++logins;
        return gateway.Calls("login.login").back().json;
    }

    void Call(const std::string& method, const std::string& json = "") {
        // The method is captured by value because the reply may come long after Call has returned.
        RpcClient::ins().SendRequest("test", method, json, [this, method](const RpcRespone& reply) {
            outcomes.push_back(method + ":" + (reply.ok ? reply.Json() : "timeout"));
        });
    }

    ScriptedKeyring keyring;
    WebStandIn web;
    GatewayStandIn gateway;
    int logins = 0;
    std::vector<std::string> outcomes;
};

TEST_F(GatewayThreads, LogsInAndComesBackWithItsAccountAfterALoss) {
    StartWatcher();
    EXPECT_EQ(AwaitLogin(), R"({"uuid":"","password":"","ds":5})");
    EXPECT_EQ(StoredSettings::GetString("nzhb816353"), "player-1");
    EXPECT_EQ(keyring.secret, "sesame-1");

    // Client 0 is the first connection. The next login must carry the id from the settings and the
    // password from the keyring, and must not fetch the list again.
    gateway.Server().HangUp(0);
    EXPECT_EQ(AwaitLogin(), R"({"uuid":"player-1","password":"sesame-1","ds":5})");
    EXPECT_EQ(web.Requests(SERVER_LIST), 1);
    EXPECT_EQ(log.Count("sesame"), 0);
}

TEST_F(GatewayThreads, WithoutAKeyringTheAccountLastsForTheRun) {
    keyring.secret.reset();
    StartWatcher();
    AwaitLogin();
    gateway.Server().HangUp(0);
    EXPECT_THAT(AwaitLogin(), testing::HasSubstr("sesame-1"));
    // When the password cannot be kept, the id is not stored either, so the settings never name an
    // account whose password is lost.
    EXPECT_FALSE(StoredSettings::HasKey("nzhb816353"));
}

TEST_F(GatewayThreads, ARefusedLoginLeavesTheStoredAccountAlone) {
    StoredSettings::SetString("nzhb816353", "stranger");
    keyring.secret = "old";
    StartWatcher();
    ASSERT_TRUE(WaitUntil([&] { return !gateway.Calls("login.login").empty(); }));
    // The outcome of a call sent after the login shows that the refusal has had time to take
    // effect before the account is checked.
    Call("after");
    ASSERT_TRUE(WaitUntil([&] { return !outcomes.empty(); }));

    EXPECT_EQ(StoredSettings::GetString("nzhb816353"), "stranger");
    EXPECT_EQ(keyring.secret, "old");
}

TEST_F(GatewayThreads, EveryCallGetsExactlyOneOutcome) {
    // No watcher exists yet, so the call must get its outcome at once instead of waiting for a
    // connection.
    Call("early");
    EXPECT_THAT(outcomes, ElementsAre("early:timeout"));
    StartWatcher();
    AwaitLogin();

    std::string noise;
    while (noise.size() < 400000) noise += std::to_string(Random().Bits());
    gateway.Answer("test.silent", std::nullopt);
    gateway.Answer("test.large", noise);
    gateway.Answer("test.small", "1");
    // A callback that throws must not cost the calls after it their outcomes.
    RpcClient::ins().SendRequest("test", "throws", "", [](const RpcRespone&) { throw std::runtime_error("dropped"); });
    Call("silent");
    Call("oversized", std::string(524288, 'x'));
    Call("large", noise);
    Call("small");
    // The three are early, large and small. The silent call and the oversized one are still open
    // here.
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 3; }));
    EXPECT_TRUE(outcomes[1] == "large:" + noise && gateway.Calls("test.large").at(0).json == noise);
    EXPECT_GT(Utils::ServerTime, 0);

    HeldClock clock;
    // Eleven seconds take both open calls past their budget without a real wait.
    clock.Advance(std::chrono::seconds(11));
    RunFrames();
    // An answer to a call that has already timed out must be dropped, or silent would have a
    // second outcome.
    RpcClient::ins().PushResponse(gateway.Calls("test.silent").at(0).id, RpcRespone::Answered({}));
    EXPECT_THAT(std::vector(outcomes.begin() + 2, outcomes.end()),
                ElementsAre("small:1", "silent:timeout", "oversized:timeout"));

    // The calls that went unanswered ended the link, and the watcher dials again, after a wait of game time.
    EXPECT_TRUE(WaitUntil([&] { return !gateway.Server().IsOpen(0); }));
    AwaitLogin();
    clock.Advance(std::chrono::seconds(31));
    RunFrames();
    EXPECT_TRUE(WaitUntil([&] { return !gateway.Calls("rpc.tick").empty(); }));
}

TEST_F(GatewayThreads, ServiceCallsAreOnlyLoggedAndAMatchNeedsALobbyButItsErrorDoesNot) {
    StartWatcher();
    AwaitLogin();
    gateway.PushMatch(8200);
    gateway.Push("lobby", "T1_ParkourMatchError", "");
    gateway.Push("Nobody", "T1_ParkourMatchSuccess", "{}");
    gateway.Push("Room", "Test1", "[1]");

    // This push was sent last, so once its line is in the log the three before it have been dealt
    // with and can be checked without more waiting.
    EXPECT_TRUE(WaitUntil([&] { return log.Count("[Server Rpc Call]:Services.Room.Test1 params----[1]") == 1; }));
    EXPECT_EQ(log.Count("UnKnown services:Services.Nobody"), 1);
    EXPECT_EQ(log.Count("match eror"), 1);
    // The pushed match named port 8200; with no lobby to take it, the stored port stays 0.
    EXPECT_EQ(PublicData::ins().port, 0);
}

TEST_F(GatewayThreads, WhatAServerSendsReachesTheLogShortAndARepeatedLineIsSummarised) {
    std::mutex mutex;
    std::size_t longest = 0;
    const Log::Tap tap([&](LogLevel, std::string_view line) {
        // Lines may come from other threads, so the tap locks. The mutex and the maximum are
        // declared before the tap and so outlive it.
        const std::lock_guard lock(mutex);
        longest = std::max(longest, line.size());
    });
    StartWatcher();
    AwaitLogin();
    const std::string nobody(5000, 'N');
    for (int i = 0; i < 40; ++i) gateway.Push(nobody, "m", "{}");
    gateway.Push("Room", std::string(5000, 'M'), std::string(100000, 'j'));
    ASSERT_TRUE(WaitUntil([&] { return log.Count("[Server Rpc Call]:Services.Room.MMM") == 1; }));

    // Sleeping for more than a second lets the period of the held-back lines run out; the next
    // push of the same kind then brings the summary.
    std::this_thread::sleep_for(1100ms);
    gateway.Push(nobody, "m", "{}");
    ASSERT_TRUE(WaitUntil([&] { return log.Count("more like this held back") == 1; }));
    // Four a second, over at most two seconds.
    EXPECT_LE(log.Count("UnKnown services:Services.NNN"), 9);
    const std::lock_guard lock(mutex);
    EXPECT_LT(longest, 400);
}

TEST_F(GatewayThreads, GivesUpOnAClosedGatewayAfterTwoTries) {
    web.Serve(SERVER_LIST, Format(R"({{"status": 1, "list": ["127.0.0.1:{}"]}})", LoopbackServer::ClosedPort()));
    const GatewayServer& watcher = StartWatcher();
    // The list is read for each of the two tries, hence two lines below, and the counter stands at
    // 3 once the watcher gives up. The further sixty seconds must not move it.
    ASSERT_TRUE(WaitUntil([&] { return watcher.RetryTimes == 3; }));
    RunSeconds(60);
    EXPECT_EQ(watcher.RetryTimes, 3);
    EXPECT_EQ(log.Count(R"("status": 1)"), 2);
}

TEST_F(GatewayThreads, AsksAgainAfterABadListAndObeysAClosedOne) {
    web.Serve(SERVER_LIST, "<html>");
    const GatewayServer& watcher = StartWatcher();
    ASSERT_TRUE(WaitUntil([&] { return web.Requests(SERVER_LIST) == 1; }));

    // The new list is served only after the first request was counted, so the bad answer is sure
    // to have been used. It names a gateway that works, so having no clients there shows that
    // status 2 was obeyed.
    web.Serve(SERVER_LIST, Format(R"({{"status": 2, "list": ["127.0.0.1:{}"]}})", gateway.Port()));
    EXPECT_TRUE(WaitUntil([&] { return watcher.Disable; }));
    EXPECT_EQ(log.Count("The server list turns this client away (status 2)"), 1);
    // Nor does the player's asking make it try.
    GatewayServer::DialWhenAsked();
    EXPECT_FALSE(GatewayServer::IsTrying());
    RunSeconds(20);
    EXPECT_EQ(web.Requests(SERVER_LIST), 2);
    EXPECT_EQ(gateway.Server().Clients(), 0);
}

TEST(ServerListTest, SkipsOtherShapesButNotOtherNumbers) {
    const auto servers = [](const std::string& entries) {
        std::string all;
        for (const auto& server : ServerList::FromJson(R"({"list": [)" + entries + "]}").value().Servers()) {
            all += Format("{}:{} ", server->ip, server->port);
        }
        return all;
    };
    // A host name, a missing port and a part too many are skipped one by one. The leading zeros
    // are read as decimal: 010 gives 10, not the octal 8.
    EXPECT_EQ(servers(R"("host:1", "1.2.3.4", "010.001.002.003:8010", "1.2.3.4:5:6")"), "10.1.2.3:8010 ");
    // An entry of the right shape with a part that is no number empties the whole list, the good
    // entry before it included. The port counts too: "host:1" above is merely skipped, "host:port"
    // below spoils everything.
    EXPECT_EQ(servers(R"("1.2.3.4:5", "1.2.x.4:5")"), "");
    EXPECT_EQ(servers(R"("1.2.3.4:5", "host:port")"), "");
}

TEST(RpcServiceTest, RunsOnlyTheMethodsItOffers) {
    LogWatch log;
    const auto service = RpcService::Create("Services.Room");
    rpc::Protocol call;
    call.set_pb("\x0a\x02hi");
    std::vector<std::string> answers;
    // Three calls bring one answer, and Test2 is reported by name as unknown.
    for (const char* method : {"Test1", "Encode", "Test2"}) {
        service->_Inner_Invoke__(1, method, call,
                                 [&](auto, const rpc::Protocol& answer) { answers.push_back(answer.pb()); });
    }
    // The literal is split because a hex escape takes in every hex digit after it, so "\x05" would
    // swallow the 22323. The two leading bytes are a protobuf tag for field 1 and the length 5.
    EXPECT_THAT(answers, ElementsAre("\x0a\x05"
                                     "22323"));
    log.ExpectError("hi");
    log.ExpectError("Unknown method Test2");
}

}  // namespace
}  // namespace anvil
