#pragma once

#include "status/A2sProtocol.h"
#include "status/StatusEndpoint.h"
#include "status/StatusScheduler.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quornel::status {

// What a transport runs: the query's side of the loop. Called from the
// thread in UdpTransport::Run.
class TransportLoop {
public:
    virtual ~TransportLoop() = default;
    // A datagram from `from` that reached the socket at `arrived`.
    virtual void Received(Endpoint from, Bytes datagram, TimePoint arrived) = 0;
    // One turn after the datagrams that arrived were handed over: lookups,
    // timeouts, what is due sent, the outcomes told. False once the query
    // has ended (every server has its outcome, or it was stopped).
    virtual bool Turn() = 0;
    // When the next turn is due; nullopt: only when a datagram arrives.
    virtual std::optional<TimePoint> NextTurn(TimePoint now) = 0;
};

// What became of a datagram handed to the system.
struct SendResult {
    enum class State : uint8_t {
        Sent,
        NoRoom,  // the system had no buffer space: offered again later
        Refused, // never sent, for `reason`
    };
    State state = State::Sent;
    NotQueried reason = NotQueried::SendFailed;
};

// One UDP socket and the wait on it, for one query. Each system has its own
// (UdpTransportPoll.cpp on Linux, UdpTransportAsio.cpp elsewhere); tests put
// their own around it.
class UdpTransport {
public:
    virtual ~UdpTransport() = default;
    // Opens the socket; raises QuornelError with the system's message.
    virtual void Open() = 0;
    // Sends at once, never waiting.
    virtual SendResult Send(Endpoint to, std::string_view bytes) = 0;
    // Hands arriving datagrams to `loop` and gives it its turns until a turn
    // returns false or Interrupt is called.
    virtual void Run(TransportLoop& loop) = 0;
    // Ends Run promptly; from any thread, also before Run starts.
    virtual void Interrupt() = 0;
};

// The system's transport.
std::unique_ptr<UdpTransport> MakeSystemTransport();

} // namespace quornel::status
