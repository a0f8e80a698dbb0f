/*
 * Carries room messages both ways over the loopback server. TCP bytes arrive in pieces of any
 * size, gather per client in OnBytes and are cut into length-prefixed frames, while a datagram is
 * taken whole. Both paths unscramble the payload and end in Accept, which records it and then
 * answers a ping or calls the handler. Going out, Send frames the message and picks the channel by
 * the addresses that OnDatagram has learnt. The public methods take the server's lock because its
 * thread works on the same addresses, records and silent flag.
 */
#include "support/net/room_wire.h"

#include <cstring>

#include "net/room/xor_encrypt.h"

namespace anvil {
namespace {

// The prefix counts the payload alone: one of 10 bytes makes a frame of 14. It is copied in the
// machine's own byte order.
constexpr std::size_t LENGTH_BYTES = 4;
constexpr int UDP_TOKEN = 9090;

// Unscramble works in place, so it gets a copy. The keys are named from the client's side: what it
// sends is read with the send key, and Frame uses the receive key.
Bytes Unscrambled(ByteView bytes) {
    Bytes payload(bytes.begin(), bytes.end());
    XOREncrypt::Unscramble(payload, OperatorSettings::Current().roomSendKey);
    return payload;
}

MsgStream Parse(const Bytes& payload) {
    return MsgStream::Create(payload, static_cast<int>(payload.size()));
}

MsgStream Ping(int firstField) {
    MsgStream ping = MsgStream::Create(CustomMsgType::ping);
    ping.WriteByte(firstField);
    return ping;
}

}  // namespace

// The callbacks are taken from the member `handlers`, as `given` has been moved from by then.
RoomWire::RoomWire(Handlers given, Loopback on)
    : handlers(std::move(given)),
      server({.onBytes = [this](int client, ByteView bytes) { OnBytes(client, bytes); },
              .onClosed = handlers.onClosed,
              .onDatagram = [this](const Peer& from, ByteView datagram) { OnDatagram(from, datagram); },
              .onTick = handlers.onTick},
             on) {}

Bytes RoomWire::Frame(ByteView payload) {
    Bytes frame(LENGTH_BYTES + payload.size());
    const auto length = static_cast<std::int32_t>(payload.size());
    std::memcpy(frame.data(), &length, LENGTH_BYTES);
    std::copy(payload.begin(), payload.end(), frame.begin() + LENGTH_BYTES);
    // The prefix stays plain, so that a reader can find the end of the frame before unscrambling
    // it.
    XOREncrypt::Scramble(std::span(frame).subspan(LENGTH_BYTES), OperatorSettings::Current().roomReceiveKey);
    return frame;
}

Bytes RoomWire::PayloadOf(const MsgStream& msg) {
    return {msg.stream.buffer.begin(), msg.stream.buffer.begin() + msg.stream.Length()};
}

void RoomWire::Send(int client, const MsgStream& msg, NetTransferrType channel) {
    const auto lock = server.Lock();
    if (channel == NetTransferrType::Udp && HasUdp(client))
        return server.SendTo(udpAddresses[client], Frame(PayloadOf(msg)));
    server.Send(client, Frame(PayloadOf(msg)));
}

void RoomWire::OfferUdp(int client) {
    Send(client, MsgStream::Create(CustomMsgType::udp_info)
                     .WriteInt32(client)
                     .WriteInt32(UDP_TOKEN)
                     .WriteInt32(server.UdpPort()));
}

bool RoomWire::HasUdp(int client) const {
    const auto lock = server.Lock();
    return udpAddresses.contains(client);
}

void RoomWire::FallSilent() {
    const auto lock = server.Lock();
    silent = true;
}

std::vector<Bytes> RoomWire::Received(int client, CustomMsgType type, NetTransferrType channel) const {
    const auto lock = server.Lock();
    std::vector<Bytes> payloads;
    for (const Record& record : records) {
        if (record.client == client && record.type == type && record.channel == channel)
            payloads.push_back(record.payload);
    }
    return payloads;
}

void RoomWire::OnBytes(int client, ByteView bytes) {
    Bytes& held = partialFrames[client];
    held.insert(held.end(), bytes.begin(), bytes.end());
    while (held.size() >= LENGTH_BYTES) {
        std::uint32_t length = 0;
        std::memcpy(&length, held.data(), LENGTH_BYTES);
        // The rest of the frame has yet to come, so the bytes stay for the next call. If several
        // frames came at once, the loop takes them one by one.
        if (held.size() < LENGTH_BYTES + length) return;
        Accept(client, Unscrambled(ByteView(held).subspan(LENGTH_BYTES, length)), NetTransferrType::Tcp);
        held.erase(held.begin(), held.begin() + LENGTH_BYTES + length);
    }
}

void RoomWire::OnDatagram(const Peer& from, ByteView datagram) {
    if (datagram.size() <= LENGTH_BYTES) return;
    const Bytes payload = Unscrambled(datagram.subspan(LENGTH_BYTES));

    if (MsgStream msg = Parse(payload); msg.CustomType() == CustomMsgType::udp_info) {
        const int client = msg.Int();
        if (msg.Int() != UDP_TOKEN) return;
        udpAddresses[client] = from;
        // The address is stored first, or Send would fall back to the main socket.
        if (!silent) Send(client, Ping(1), NetTransferrType::Udp);
    }
    // A sender is known by its port. The datagram that has just registered matches too, so it is
    // recorded like the others.
    for (const auto& [client, address] : udpAddresses) {
        if (address.Port() == from.Port()) Accept(client, payload, NetTransferrType::Udp);
    }
}

void RoomWire::Accept(int client, const Bytes& payload, NetTransferrType channel) {
    MsgStream msg = Parse(payload);
    // Recorded before it is handled, so a handler already finds it in Received. Pings are recorded
    // even when they go unanswered.
    records.push_back({client, msg.CustomType(), channel, payload});
    if (msg.CustomType() != CustomMsgType::ping) {
        if (handlers.onMessage) handlers.onMessage(client, msg);
    } else if (msg.Byte() == 0 && !silent) {
        Send(client, Ping(0), channel);
    }
}

}  // namespace anvil
