/*
 * Checks how an address text becomes a host and a port, and what ReadTarget makes of it: a literal
 * IPv4 endpoint, a name to look up, or a reason not to query.
 */
#include "status/StatusEndpoint.h"

#include "address/AddressLine.h"

#include <gtest/gtest.h>

namespace quornel::status {
namespace {

TEST(Addresses, HostsAndPorts)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // The host ends at the first ':' here as in the address line the user
    // types (HostText): a second ':' belongs to a port that is no number.
    const Case cases[] = {
        {"1.2.3.4:27016", true, "1.2.3.4", 27016}, {"1.2.3.4", true, "1.2.3.4", 27015}, {"host:0", true, "host", 0},
        {"host:65535", true, "host", 65535},       {"host:65536", false, "host", 0},    {"host:", false, "host", 0},
        {"host:27x", false, "host", 0},            {":27015", true, "", 27015},         {"host:00080", true, "host", 80},
        {"host:+80", false, "host", 0},            {"host: 80", false, "host", 0},      {"1.2.3.4:27015:1", false, "1.2.3.4", 0},
        {"a:b:27015", false, "a", 0},              {"host:000000000000000027015", true, "host", 27015},
    };
    for (const Case& c : cases) {
        std::string_view host;
        uint16_t port = 0;
        // The host is filled in even when the split fails, and HostText agrees with it. A missing
        // port means 27015 and leading zeros are allowed at any length. A sign, a space, an empty
        // port, a value over 65535 or a second ':' make the split fail.
        EXPECT_EQ(SplitHostPort(c.text, host, port), c.ok) << c.text;
        EXPECT_EQ(host, c.host) << c.text;
        EXPECT_EQ(HostText(c.text), c.host) << c.text;
        if (c.ok) {
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
    // The address is held as one number, top byte first: 0x7F000102 prints as 127.0.1.2.
    EXPECT_EQ((Endpoint{0x7F000102, 80}).ToString(), "127.0.1.2:80");
}

TEST(Addresses, WhatAnAddressTextAsksFor)
{
    EXPECT_EQ(std::get<Endpoint>(ReadTarget("1.2.3.4:5")), (Endpoint{0x01020304, 5}));
    EXPECT_EQ(std::get<Endpoint>(ReadTarget("1.2.3.4")), (Endpoint{0x01020304, 27015}));
    const auto host = std::get<HostToLookUp>(ReadTarget("game.example:27016"));
    EXPECT_EQ(host.host, "game.example");
    EXPECT_EQ(host.port, 27016);
    for (const char* ipv6 : {"[::1]:27015", "[2001:db8::1]", "::1", "2001:db8::1"})
        EXPECT_EQ(std::get<NotQueried>(ReadTarget(ipv6)), NotQueried::Ipv6) << ipv6;
    // :27015 splits cleanly, but ReadTarget still rejects it for its empty host. Brackets or more
    // than one ':' make ReadTarget treat the text as IPv6.
    for (const char* bad : {":27015", "host:99999", "", "host:"})
        EXPECT_EQ(std::get<NotQueried>(ReadTarget(bad)), NotQueried::NotAnAddress) << bad;
    EXPECT_STREQ(ReasonText(NotQueried::Ipv6), "IPv6 is not supported");
}

} // namespace
} // namespace quornel::status
