/*
 * Drives the TCP and UDP room sockets over real loopback connections and checks what they put on
 * the wire, what they hand to the game and how their links end. A test dials the fixture's server,
 * sends raw bytes to the client number it got back, then polls, because the sockets work on
 * threads of their own. The send key is blanked before a socket starts, so the expected bytes can
 * be worked out by hand. Tests that need a peer which does not accept or read use a listener
 * without a server behind it.
 */
#include "net/room/battle_sockets.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/operator_settings.h"
#include "net/room/battle_server.h"
#include "net/room/link.h"
#include "support/engine/engine_test.h"
#include "support/net/room_wire.h"

namespace anvil {
namespace {

class BattleSocketThreads : public EngineTest {
protected:
    BattleSocketThreads() {
        // Without keys the wire shows the rotation alone.
        OperatorSettings::Current().roomSendKey = {};
    }

    /// Answers the server's number for the connection.
    int Connect(TcpSocket& socket) {
        // Clients are numbered from 0 in order of arrival, so the count before the dial is the
        // number the new one gets. This holds only while a test dials one connection at a time.
        const int client = server.Clients();
        EXPECT_TRUE(socket.Startup("127.0.0.1", server.Port()));
        EXPECT_TRUE(WaitUntil([&] { return server.Clients() > client && socket.IsConnected(); }));
        return client;
    }

    std::string NextMessage(SocketClient& socket) {
        std::optional<MsgStream> msg;
        // The test of msg comes first so that a message once picked is kept and a further poll
        // cannot take a second one off the queue. A wait that runs out gives "none", which then
        // fails the caller's comparison.
        return WaitUntil([&] { return msg || (msg = socket.PickOneMsg()); }) ? ToHex(RoomWire::PayloadOf(*msg))
                                                                             : "none";
    }

    static MsgStream MessageOfLength(std::size_t length) {
        MsgStream msg = MsgStream::Create(MsgType::NONE);
        // Create has already put two bytes into the stream, so length is the whole payload without
        // the frame's four-byte header. It must be at least 2, as the unsigned subtraction would
        // wrap below that.
        msg.stream.WriteBytes(Bytes(length - 2));
        return msg;
    }

    static Bytes Frame(std::string_view hex) { return RoomWire::Frame(FromHex(hex)); }

    /// A listener of the test's own, which accepts only when told: its descriptor and its port.
    static std::pair<int, int> Listen(int backlog) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the kernel picks a free one at bind, and getsockname has to be
        // asked which. The caller owns the descriptor and closes it.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener, backlog);
        return {listener, ntohs(address.sin_port)};
    }

    // As a member it outlives the sockets that a test body declares, so they shut down while their
    // peer is still there.
    LoopbackServer server;
};

TEST_F(BattleSocketThreads, TcpFramesAreJoinedHoweverTheyAreCut) {
    TcpSocket socket;
    const int client = Connect(socket);

    for (const Bytes& frame : {Frame("01 07 20 aa"), Frame(""), Frame("01 06")}) {
        // One byte at a time with a pause makes it likely that headers and payloads arrive in
        // pieces. The empty frame in the middle must yield no message and must not upset the frame
        // after it.
        for (const std::uint8_t& byte : frame) {
            server.Send(client, {&byte, 1});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_EQ(NextMessage(socket), "01 07 20 aa");
    EXPECT_EQ(NextMessage(socket), "01 06");
}

TEST_F(BattleSocketThreads, PingsAreAnsweredAndMeasuredWithoutTheGameThread) {
    TcpSocket socket;
    const int client = Connect(socket);
    BattleServer::pingMsgNum = 1;

    socket.SendPingMsg();
    server.Send(client, Frame("01 07 09 05"));
    EXPECT_TRUE(WaitUntil([&] { return server.Received(client).size() == 20; }));
    // Two frames, 4 + 8 and 4 + 4 bytes, make the twenty. Each payload byte is turned left by its
    // place: 01 by one bit is 02, 07 by two is 1c, 09 by three is 48, and a 01 in fourth place is
    // 10.
    EXPECT_EQ(ToHex(server.Received(client)), "08 00 00 00 02 1c 48 00 00 00 00 00 04 00 00 00 02 1c 48 10");

    // The echo leaves at least this long after the ping, which gives the measured time a lower
    // bound of 20.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    server.Send(client, Frame("01 07 09 00"));
    EXPECT_TRUE(WaitUntil([] { return BattleServer::pingMsgNum == 0; }));
    EXPECT_GE(socket.Ping(), 20);
    // Ping traffic is used up inside the socket and never reaches the queue that the game reads.
    EXPECT_FALSE(socket.PickOneMsg());
}

TEST_F(BattleSocketThreads, ABadFrameOrAHangUpEndsTheLink) {
    // The first header reads 0x0fa0, which is 4000 and one more than the longest payload. The
    // fourth case announces five bytes and brings one, and the last stops halfway through the
    // header.
    const std::pair<Bytes, const char*> cases[] = {
        {FromHex("a0 0f 00 00"), "TcpSocket error send buffer overfollow 0x2  "},
        {Frame("02 07 09"), "****************** unexp bytes headdrer=2 len=3 read_len=3"},
        {FromHex("ff ff ff ff"), "socket read faild 2"},
        {FromHex("05 00 00 00 01"), "socket read faild 2"},
        {FromHex("05 00"), "socket read faild 4 server disconnected"},
    };
    for (const auto& [bytes, line] : cases) {
        // Two cases share a line, so each is counted from where the log stood before it.
        const int before = log.Count(line);
        {
            // The inner scope destroys the socket, and its threads finish with it, before the log
            // is counted. A second line written late would therefore show.
            TcpSocket socket;
            const int client = Connect(socket);
            server.Send(client, bytes);
            server.HangUp(client);
            EXPECT_TRUE(WaitUntil([&] { return !socket.IsConnected(); }));
        }
        EXPECT_EQ(log.Count(line), before + 1) << line;
    }
    ExpectError(cases[0].second);
    ExpectError(cases[1].second);
}

TEST_F(BattleSocketThreads, TheLongestPayloadGoesOutAndALongerOneEndsTheLink) {
    TcpSocket tcp;
    UdpSocket udp;
    const int client = Connect(tcp);
    ASSERT_TRUE(udp.Startup("127.0.0.1", server.UdpPort()));

    // The first pass sends payloads of exactly 3999 and 1299 bytes, which arrive as 4003 and 1303
    // with the header. The second pass adds one byte to each; neither goes out, and both sockets
    // go down.
    for (const std::size_t extra : {0, 1}) {
        tcp.AddSendMsg(MessageOfLength(3999 + extra));
        udp.AddSendMsg(MessageOfLength(1299 + extra));
    }
    EXPECT_TRUE(WaitUntil([&] { return tcp.IsDown() && udp.IsDown(); }));
    EXPECT_TRUE(WaitUntil([&] { return server.Received(client).size() == 4003 && !server.Datagrams().empty(); }));
    EXPECT_THAT(server.Datagrams(), testing::ElementsAre(testing::SizeIs(1303)));
    ExpectError("TcpSocket error send buffer overfollow 0x1  ");
    EXPECT_EQ(log.Count("overfollow 0x1"), 2);
}

TEST_F(BattleSocketThreads, ADatagramIsTakenByItsSize) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Startup("127.0.0.1", server.UdpPort()));
    socket.AddSendMsg(MsgStream::Create(CustomMsgType::ping));
    ASSERT_TRUE(WaitUntil([&] { return !server.Datagrams().empty(); }));
    EXPECT_EQ(ToHex(server.Datagrams()[0]), "03 00 00 00 02 1c 48");
    // Sending does not set this flag. It is true only after datagrams have come in, whereas
    // IsConnected() already answers true for a UDP socket that has merely started.
    EXPECT_FALSE(socket._IsConnected);

    Bytes wrongLength = Frame("09 07 20 aa");
    // The header now claims 0x7f04, or 32516, bytes for a payload of four. The message must still
    // come through, because a datagram's own size decides. The empty frame and the ping echo sent
    // before it yield no message.
    wrongLength[1] = 0x7f;
    server.SendDatagram(Frame(""));
    server.SendDatagram(Frame("01 07 09 00"));
    server.SendDatagram(wrongLength);
    EXPECT_EQ(NextMessage(socket), "09 07 20 aa");
    EXPECT_TRUE(socket._IsConnected);
    EXPECT_EQ(BattleServer::pingMsgNum, 0) << "only the main socket's echoes count";
}

TEST_F(BattleSocketThreads, ClosingInMidReceiveAndMidSendIsQuiet) {
    for (int round = 0; round < 30; ++round) {
        TcpSocket tcp;
        UdpSocket udp;
        // The header announces 64 bytes and one follows, so the receiving side is left waiting in
        // the middle of a frame when the socket closes.
        server.Send(Connect(tcp), FromHex("40 00 00 00 01"));
        ASSERT_TRUE(udp.Startup("127.0.0.1", server.UdpPort()));
        ASSERT_TRUE(WaitUntil([&] { return udp.IsConnected(); }));
        for (int i = 0; i < 20; ++i) {
            tcp.AddSendMsg(MessageOfLength(3000));
            udp.AddSendMsg(MessageOfLength(100));
        }
        // The pause grows from 0 to 2.9 milliseconds over the rounds, so the close falls at
        // different points of the sending. Even rounds call Terminal before the destructor, odd
        // ones leave it all to the destructor.
        std::this_thread::sleep_for(std::chrono::microseconds(100 * round));
        if (round % 2 == 0) tcp.Terminal();
    }
    // Two sockets with two threads each make four lines a round, also where Terminal and the
    // destructor both ran.
    EXPECT_EQ(log.Count("Thread Close"), 30 * 4);
}

TEST_F(BattleSocketThreads, APeerThatOverfillsAQueueLosesTheLink) {
    {
        // Nobody picks up what comes in.
        TcpSocket socket;
        const int client = Connect(socket);
        Bytes payload = FromHex("01 07 20");
        payload.resize(300);
        const Bytes frame = RoomWire::Frame(payload);
        Bytes flood;
        // 4000 frames of 304 bytes come to 1,216,000 bytes.
        for (int i = 0; i < 4000; ++i) flood.insert(flood.end(), frame.begin(), frame.end());
        server.Send(client, flood);
        EXPECT_TRUE(WaitUntil([&] { return !socket.IsConnected(); }));
        EXPECT_TRUE(socket.Overflowed());
    }

    // A peer that has stopped reading what it is sent: the send thread waits in the kernel, and the queue fills.
    const auto [listener, port] = Listen(1);
    {
        TcpSocket socket;
        ASSERT_TRUE(socket.Startup("127.0.0.1", port));
        const int deaf = accept(listener, nullptr, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return socket.IsConnected(); }));
        // The bound on the loop only keeps a failing test from running for ever; normally the full
        // queue ends the link and the loop with it.
        for (int i = 0; i < 100000 && socket.IsConnected(); ++i) socket.AddSendMsg(MessageOfLength(3000));
        EXPECT_TRUE(socket.Overflowed());
        close(deaf);
    }
    close(listener);
    EXPECT_EQ(log.Count("the receive queue is full"), 1);
    EXPECT_EQ(log.Count("the send queue is full"), 1);
}

TEST_F(BattleSocketThreads, AConnectThatCannotSucceedFails) {
    EXPECT_FALSE(TcpSocket().Startup("", server.Port()));
    EXPECT_FALSE(TcpSocket().Startup("127.0.0.1", 0));
    EXPECT_EQ(log.Count("connect battle"), 0);

    EXPECT_FALSE(TcpSocket().Startup("localhost", server.Port()));
    // Cut to 16 bits, this number would be the server's real port and the dial would succeed, so
    // the range has to be checked before any narrowing.
    EXPECT_FALSE(TcpSocket().Startup("127.0.0.1", server.Port() + 65536));
    // These begin, and the dial finds them out: a socket may not take the broadcast address for its peer unasked.
    TcpSocket refused;
    UdpSocket broadcast;
    EXPECT_TRUE(refused.Startup("127.0.0.1", LoopbackServer::ClosedPort()));
    EXPECT_TRUE(broadcast.Startup("255.255.255.255", server.UdpPort()));
    EXPECT_TRUE(WaitUntil([&] { return refused.IsDown() && broadcast.IsDown(); }));
    EXPECT_EQ(log.Count("Thread Open"), 0);

    // An address that a match answer names reaches the log only in part.
    std::size_t longest = 0;
    const Log::Tap tap([&](LogLevel, std::string_view line) { longest = std::max(longest, line.size()); });
    for (const std::string& address : {std::string(5000, '7'), "127.0.0." + std::string(5000, '1')}) {
        EXPECT_FALSE(TcpSocket().Startup(address, server.Port()));
        EXPECT_FALSE(UdpSocket().Startup(address, server.UdpPort()));
    }
    EXPECT_LT(longest, 400);
}

TEST_F(BattleSocketThreads, AConnectThatIsNotAnsweredRunsOutOfTime) {
    // A listener whose backlog is full lets further attempts go unanswered.
    const auto [listener, port] = Listen(0);

    std::vector<std::unique_ptr<Link>> links;
    const auto fillBacklog = [&] {
        while (links.size() < 8) {
            // The links are kept so that those which got through go on filling the backlog. Dial
            // throws when its 200 milliseconds run out; if all eight connected, nothing would be
            // thrown and the test would fail.
            links.push_back(Link::Tcp("127.0.0.1", port));
            links.back()->Dial(std::chrono::milliseconds(200));
        }
    };
    EXPECT_THAT(fillBacklog, testing::ThrowsMessage<std::system_error>(testing::HasSubstr("timed out")));
    close(listener);
}

/// A listener whose queue is full, so that a connect waits: the kernel's first retry comes a second later.
class StalledListenerThreads : public BattleSocketThreads {
protected:
    StalledListenerThreads() {
        // The queue must be full before the socket dials, which is why the socket is an optional
        // built here. The pause at the end lets the dial get under way.
        deaf.Fill();
        socket.emplace();
        EXPECT_TRUE(socket->Startup("127.0.0.1", deaf.Port()));
        MsgStream join = MsgStream::Create(CustomMsgType::join_room);
        join.WriteInt32(77);
        socket->AddSendMsg(std::move(join));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    DeafListener deaf;
    std::optional<TcpSocket> socket;
};

TEST_F(StalledListenerThreads, WhatWasQueuedWhileItDialledGoesOutOnceItIsConnected) {
    EXPECT_TRUE(socket->IsDialling());
    EXPECT_FALSE(socket->IsConnected());
    // The join's 77 is 0x4d, and in fourth place its halves change sides to give d4.
    const Bytes received = deaf.Admit(std::chrono::seconds(6));
    EXPECT_EQ(ToHex(received), "07 00 00 00 02 1c 28 d4 00 00 00") << "the join, 01 07 05 and 77, rotated";
}

TEST_F(StalledListenerThreads, ADialIsEndedAtOnceByTheSocketsEnd) {
    EXPECT_TRUE(socket->IsDialling());
    const auto start = std::chrono::steady_clock::now();
    socket.reset();
    // The dial's own limit is five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // A dial cut short by its owner is not reported as a failure.
    EXPECT_EQ(log.Count("Operation canceled"), 0);
}

}  // namespace
}  // namespace anvil
