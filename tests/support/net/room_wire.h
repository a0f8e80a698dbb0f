#pragma once

#include <functional>
#include <map>
#include <vector>

#include "net/room/msg_stream.h"
#include "support/net/loopback_server.h"

namespace anvil {

/// The server's end of the battle sockets, with the keys of the current operator's settings. It
/// frames and scrambles, echoes pings and keeps the side channel; every other message is recorded
/// and handed to `onMessage`. It has no rules: a test scripts it, and RoomStandIn adds them.
class RoomWire {
public:
    /// They run on the server's thread, under its lock.
    struct Handlers {
        std::function<void(int client, MsgStream& msg)> onMessage;
        std::function<void(int client)> onClosed;
        std::function<void()> onTick;
    };

    explicit RoomWire(Handlers handlers = {}, Loopback on = Loopback::V4);

    /// A payload as the server frames it.
    static Bytes Frame(ByteView payload);
    static Bytes PayloadOf(const MsgStream& msg);

    /// Udp goes over the main socket until the client has opened the side channel.
    void Send(int client, const MsgStream& msg, NetTransferrType channel = NetTransferrType::Tcp);
    void OfferUdp(int client);
    bool HasUdp(int client) const;
    /// From now on pings go unanswered.
    void FallSilent();

    /// The whole payloads of that command that the client has sent on that channel, oldest first.
    std::vector<Bytes> Received(int client, CustomMsgType type, NetTransferrType channel = NetTransferrType::Tcp) const;

    LoopbackServer& Server() { return server; }
    const LoopbackServer& Server() const { return server; }

private:
    struct Record {
        int client;
        CustomMsgType type;
        NetTransferrType channel;
        Bytes payload;
    };

    void OnBytes(int client, ByteView bytes);
    void OnDatagram(const Peer& from, ByteView datagram);
    void Accept(int client, const Bytes& payload, NetTransferrType channel);

    const Handlers handlers;
    std::map<int, Bytes> partialFrames;
    std::map<int, Peer> udpAddresses;
    std::vector<Record> records;
    bool silent = false;
    /// Last, so that its thread ends before the rest goes.
    LoopbackServer server;
};

}  // namespace anvil
