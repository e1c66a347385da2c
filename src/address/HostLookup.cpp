/*
 * Turns a lookup that completes through a callback into a blocking call, and gives the command
 * line a lookup that does all its work inside StartLookup through getaddrinfo. HostNameResolver
 * clears lookupDone, starts the lookup with a callback into OnLookupDone, then pumps ProcessEvents
 * until that callback sets the flag.
 */
#include "address/HostLookup.h"

#include "common/Errors.h"
#include "common/Translate.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace quornel {

void ThrowInvalidHostName()
{
    throw QuornelError(Tr("address", "DNS lookup: invalid host name."));
}

std::string HostNameResolver::ResolveHostName(const std::string& host)
{
    lookupDone = false;
    lookup_.StartLookup(host, [this](int error, const std::string& address) { OnLookupDone(error, address); });
    // With SystemHostLookup the completion has already run inside StartLookup, so this loop never
    // turns; other lookups deliver their completion from ProcessEvents.
    while (!lookupDone)
        lookup_.ProcessEvents();
    return resolvedAddress;
}

void HostNameResolver::OnLookupDone(int error, const std::string& address)
{
    resolvedAddress = error != 0 ? std::string() : address;
    lookupDone = true;
}

void SystemHostLookup::StartLookup(const std::string& host, Completion done)
{
    if (host.empty())
        ThrowInvalidHostName();
#ifdef _WIN32
    // Windows' resolver refuses every call until the process has started Winsock.
    static const bool winsockStarted = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)winsockStarted;
#endif
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &result);
    std::string address;
    if (rc == 0) {
        for (const addrinfo* ai = result; ai; ai = ai->ai_next) {
            if (ai->ai_family != AF_INET)
                continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
                address = text;
                break;
            }
        }
        freeaddrinfo(result);
    }
    // Error 1 covers both a failed getaddrinfo and a result with no printable IPv4 entry; the rc
    // value itself is not passed on.
    done(address.empty() ? 1 : 0, address);
}

} // namespace quornel
