/*
 * Plays the game's gateway for any number of clients on a local port. Incoming bytes are gathered
 * into frames for each client, decoded into calls, recorded and answered, either with what the
 * test has set for that name or with a built-in reply. It can also send messages unasked: pushes,
 * matches once enough players queue, and a flood on every tick. The methods that set answers or
 * read the calls take the server's lock, since the server's callbacks use the same members.
 */
#include "support/net/gateway_stand_in.h"

#include <lz4.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/operator_settings.h"
#include "net/gateway/bytes_converter.h"
#include "net/gateway/rpc.pb.h"
#include "net/gateway/rpc_respone.h"
#include "net/gateway/xxtea.h"
#include "net/web/json_record.h"
#include "support/engine/web_stand_in.h"

namespace anvil {
namespace {

constexpr int WRONG_PASSWORD = 2;

/// The accounts that tests are given must not land in the developer's own keyring.
[[maybe_unused]] const int HIDES_THE_KEYRING = setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);

rpc::Protocol JsonPayload(const std::string& json) {
    rpc::Protocol protocol;
    protocol.set_type(PROTOCOL_JSON);
    protocol.set_json(json);
    protocol.set_timestamp(static_cast<int>(std::time(nullptr)));
    return protocol;
}

// Without a uuid this makes a new account by raising the caller's counter. Otherwise it searches
// from the newest account down for one whose id and password both match, and ends at 0 if there is
// none. With two accounts, "player-1" and "sesame-1" pass over account 2 and find 1; "player-1"
// and "sesame-2" reach 0 and are refused.
rpc::Protocol LoginReply(const std::string& json, int& accounts) {
    std::string uuid;
    std::string password;
    const JsonRecord body(json);
    body.Read("uuid", uuid);
    body.Read("password", password);

    int account = uuid.empty() ? ++accounts : accounts;
    while (!uuid.empty() && account > 0 &&
           (uuid != GatewayStandIn::AccountId(account) || password != GatewayStandIn::Password(account))) {
        --account;
    }

    rpc::PlayerBaseInfo player;
    player.set_ret(account > 0 ? 0 : WRONG_PASSWORD);
    player.set_uuid(GatewayStandIn::AccountId(account));
    player.set_password(GatewayStandIn::Password(account));
    rpc::Protocol protocol;
    // The login's result travels as a serialised message in `pb`, unlike the other answers, which
    // are JSON text.
    protocol.set_type(PROTOCOL_BYTES);
    protocol.set_pb(player.SerializeAsString());
    return protocol;
}

Bytes FrameOf(const rpc::RpcPackage& package, const std::string& key) {
    return MakeGatewayFrame(BytesOf(package.SerializeAsString()), BytesOf(key)).value();
}

rpc::RpcPackage PushOf(const std::string& service, const std::string& method, const std::string& json) {
    rpc::RpcPackage package;
    package.mutable_request()->set_service(service);
    package.mutable_request()->set_method(method);
    package.mutable_request()->set_content(JsonPayload(json).SerializeAsString());
    return package;
}

}  // namespace

// Builds the frame by hand: three bytes of length with the highest first, one byte that is 1 for a
// compressed body, then the encrypted body. An envelope of 1024 bytes is still sent plain, and one
// of 1025 is compressed.
Bytes GatewayPushFrame(const std::string& service, const std::string& method, const std::string& json) {
    const std::string envelope = PushOf(service, method, json).SerializeAsString();
    const auto size = static_cast<int>(envelope.size());
    const bool compressed = size > 1024;
    std::string block(static_cast<std::size_t>(LZ4_compressBound(size)), '\0');
    // The block starts at LZ4's worst-case size and is cut to the bytes really written; any left
    // over would be encrypted and sent along.
    if (compressed)
        block.resize(static_cast<std::size_t>(
            LZ4_compress_default(envelope.data(), block.data(), size, static_cast<int>(block.size()))));
    Bytes frame =
        Xxtea::Encrypt(BytesOf(compressed ? block : envelope), BytesOf(OperatorSettings::Current().gatewayKey));
    // Taken before the header goes in, so it counts the encrypted body alone: 1500 bytes give 0, 5
    // and 220.
    const std::size_t length = frame.size();
    frame.insert(frame.begin(), {std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length),
                                 std::uint8_t(compressed)});
    return frame;
}

// Both callbacks hold `this`, so the object must stay where it is for as long as its server runs.
GatewayStandIn::GatewayStandIn()
    : key(OperatorSettings::Current().gatewayKey),
      server({.onBytes = [this](int client, ByteView bytes) { OnBytes(client, bytes); },
              .onTick = [this] { OnTick(); }}) {}

void GatewayStandIn::ListOn(WebStandIn& web) const {
    web.Serve("/kv//serverlist_3.json", Format(R"({{"status": 1, "list": ["127.000.000.001:{}"]}})", Port()));
}

std::string GatewayStandIn::AccountId(int n) {
    return Format("player-{}", n);
}

std::string GatewayStandIn::Password(int n) {
    return Format("sesame-{}", n);
}

// An empty optional means that the call gets no answer at all. An entry for "login.login" takes
// the place of the built-in login.
void GatewayStandIn::Answer(const std::string& name, std::optional<std::string> json) {
    const auto lock = server.Lock();
    answers[name] = std::move(json);
}

void GatewayStandIn::FallSilent(bool silence) {
    const auto lock = server.Lock();
    silent = silence;
}

void GatewayStandIn::MatchInto(int roomPort, int players) {
    const auto lock = server.Lock();
    matchRoomPort = roomPort;
    matchSize = players;
}

void GatewayStandIn::Push(const std::string& service, const std::string& method, const std::string& json) {
    for (int client = 0; client < server.Clients(); ++client) PushTo(client, service, method, json);
}

void GatewayStandIn::PushMatch(int roomPort) {
    for (int client = 0; client < server.Clients(); ++client) PushMatchTo(client, roomPort);
}

// The frames go to every client again on each tick, until an empty list is set.
void GatewayStandIn::Flood(std::vector<Bytes> frames) {
    const auto lock = server.Lock();
    flood = std::move(frames);
}

void GatewayStandIn::OnTick() {
    for (int client = 0; client < server.Clients(); ++client) {
        for (const Bytes& frame : flood) server.Send(client, frame);
    }
}

// Returns a copy, so the test can go through it while more calls arrive.
std::vector<GatewayStandIn::Call> GatewayStandIn::Calls(const std::string& name) const {
    const auto lock = server.Lock();
    std::vector<Call> named = calls;
    std::erase_if(named, [&](const Call& call) { return call.name != name; });
    return named;
}

// The `try` spans the whole body, so a frame that cannot be decoded ends in an error line and a
// hang-up for that client. The error line also fails a test under `LogWatch` that does not expect
// it.
void GatewayStandIn::OnBytes(int client, ByteView bytes) try {
    // Each client keeps its reader from one call to the next, because a frame may arrive in
    // several pieces.
    GatewayFrameReader& reader = readers.try_emplace(client, BytesOf(key)).first->second;
    while (!bytes.empty()) {
        // Takes no more than the reader has room for: if it has room for 4 of 10 bytes, the other
        // 6 wait for the next round, after the finished frames have been taken out.
        const std::size_t count = std::min(bytes.size(), reader.Space().size());
        std::copy_n(bytes.begin(), count, reader.Space().begin());
        reader.Received(count);
        bytes = bytes.subspan(count);
        while (const auto envelope = reader.Next()) {
            const rpc::RpcRequest request = BytesConverter::BytesToProtoBuf<rpc::RpcPackage>(*envelope).request();
            const auto payload = BytesConverter::BytesToProtoBuf<rpc::Protocol>(BytesOf(request.content()));
            OnCall({client, request.id(), request.service() + "." + request.method(), payload.json()});
        }
    }
} catch (const std::runtime_error& error) {
    Log::Error("The gateway stand-in cannot read a frame: {}", error.what());
    server.HangUp(client);
}

void GatewayStandIn::OnCall(const Call& call) {
    calls.push_back(call);
    const bool isLogin = call.name == "login.login" && !answers.contains(call.name);
    // A name without an entry is answered with empty text; only an entry that holds no value means
    // silence.
    const std::optional<std::string> answer = answers.contains(call.name) ? answers[call.name] : "";
    // The call has been recorded by now, so a test can still see what was asked. A call without an
    // answer does not touch the queue either.
    if (!answer || silent) return;

    rpc::RpcPackage package;
    package.mutable_response()->set_id(call.id);
    const rpc::Protocol payload = isLogin ? LoginReply(call.json, accounts) : JsonPayload(*answer);
    package.mutable_response()->set_content(payload.SerializeAsString());
    // Sent before the queue is looked at, so the player who completes a match gets the answer to
    // the call first and the match after it.
    server.Send(call.client, FrameOf(package, key));

    if (call.name == "match.parkour_dequeue") std::erase(queue, call.client);
    // Only the answer "0" puts a player in the queue. The default answer is empty, so a test must
    // set "0" for this call before any match can form.
    if (call.name != "match.parkour_enqueue" || answer != "0") return;
    queue.push_back(call.client);
    // With a `matchSize` of 2, the first player stops here and the second lets both through.
    if (std::ssize(queue) != matchSize) return;
    // Empties the queue as it takes the players out, so the next match starts counting from none.
    for (const int client : std::exchange(queue, {})) PushMatchTo(client, matchRoomPort);
}

void GatewayStandIn::PushTo(int client, const std::string& service, const std::string& method,
                            const std::string& json) {
    server.Send(client, FrameOf(PushOf(service, method, json), key));
}

void GatewayStandIn::PushMatchTo(int client, int roomPort) {
    PushTo(client, "lobby", "T1_ParkourMatchSuccess",
           Format(R"({{"ip": "127.0.0.1", "port": {}, "vid": 1, "rid": {}, "token": {}}})", roomPort, ROOM_ID,
                  ROOM_TOKEN));
}

}  // namespace anvil
