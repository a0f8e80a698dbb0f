/*
 * Builds and answers pings for both directions, and measures the round trip of our own. The first
 * byte tells the exchanges apart, so both ends must use it alike.
 */
#include "net/room/socket_client.h"

#include <stdexcept>

namespace anvil {
namespace {

/// The first field of a ping: who began the exchange.
constexpr int CLIENT_PING = 0;
constexpr int SERVER_PING = 1;

}  // namespace

void SocketClient::AddSendMsg(MsgStream /*msg*/) {
    throw std::logic_error("null reference: this kind of socket has no transport");
}

void SocketClient::SendPingMsg() {
    MsgStream msg = MsgStream::Create(CustomMsgType::ping);
    msg.WriteByte(CLIENT_PING).WriteInt32(mPing);
    // Stamped before the message is queued, so time spent in the queue counts as part of the ping.
    mLastPingTime = Clock::now();
    AddSendMsg(std::move(msg));
}

void SocketClient::SendServerPingResponseMsg() {
    MsgStream msg = MsgStream::Create(CustomMsgType::ping);
    msg.WriteByte(SERVER_PING);
    AddSendMsg(std::move(msg));
}

bool SocketClient::HandlePing(MsgStream& ping) {
    if (ping.Byte() != CLIENT_PING) {
        SendServerPingResponseMsg();
        return false;
    }
    const Clock::time_point now = Clock::now();
    // One atomic step reads the old stamp and sets the new one, as a ping may be sent from another
    // thread meanwhile.
    const auto elapsed = now - mLastPingTime.exchange(now);
    mPing = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    return true;
}

}  // namespace anvil
