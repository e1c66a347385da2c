// Game servers on loopback for scripts/status-compare.sh: N servers at
// 127.100.0.0 + i, all on one port, served by one socket of this one process
// (bound to the loopback device, the destination read with IP_PKTINFO and the
// reply sent from it). The servers with an odd i are silent: their requests
// are read and dropped, so no "port unreachable" comes back either.
//
//   quornel_fake_a2s N FOLDER [PLAYERS]
// With PLAYERS, the answering servers also give a list of that many players
// (A2S_PLAYER, after the challenge handshake). It writes FOLDER/favorites.vdf (for quornel-cli) and FOLDER/qstat.txt (for
// quakestat -f), prints "ready" and serves until SIGTERM or SIGINT; then
// prints the requests it read and answered to standard error.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

volatile std::sig_atomic_t stopping = 0;
constexpr uint32_t kFirst = 0x7F640000; // 127.100.0.0

std::string Dotted(uint32_t address)
{
    return std::to_string(address >> 24) + "." + std::to_string(address >> 16 & 0xFF) + "." + std::to_string(address >> 8 & 0xFF) +
           "." + std::to_string(address & 0xFF);
}

std::string Reply(uint32_t index)
{
    std::string out("\xFF\xFF\xFF\xFFI\x11", 6);
    const auto put = [&](const std::string& text) {
        out += text;
        out.push_back('\0');
    };
    put("bench server " + std::to_string(index));
    put("de_dust2");
    put("cstrike");
    put("Counter-Strike");
    out += std::string("\x0A\x00", 2);
    out.push_back(static_cast<char>(index % 32));
    out.push_back(32);
    out.push_back(0);
    out += "dl";
    out.push_back(0);
    out.push_back(1);
    put("1.1.2.7");
    return out;
}

constexpr uint32_t kChallenge = 0x5EED1234;

std::string ChallengeReply()
{
    std::string out("\xFF\xFF\xFF\xFF" "A", 5);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(kChallenge >> shift & 0xFF));
    return out;
}

// The player list of a server: names of everyday length, scores and times.
std::string PlayersReply(uint32_t index, int players)
{
    std::string out("\xFF\xFF\xFF\xFF" "D", 5);
    out.push_back(static_cast<char>(players));
    for (int i = 0; i < players; ++i) {
        out.push_back(static_cast<char>(i));
        out += "player " + std::to_string(i) + " of bench server " + std::to_string(index);
        out.push_back('\0');
        const int32_t score = i * 3;
        const float seconds = 60.0f * static_cast<float>(i + 1);
        char bytes[4];
        std::memcpy(bytes, &score, 4);
        out.append(bytes, 4);
        std::memcpy(bytes, &seconds, 4);
        out.append(bytes, 4);
    }
    return out;
}

[[noreturn]] void Fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s N FOLDER [PLAYERS]\n", argv[0]);
        return 2;
    }
    const long n = std::strtol(argv[1], nullptr, 10);
    const long players = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
    if (n <= 0 || n > (1 << 20) || players < 0 || players > 255)
        return 2;

    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        Fail("socket");
    // Only what comes over loopback reaches this socket.
    if (setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, "lo", 3) != 0)
        Fail("SO_BINDTODEVICE lo");
    const int on = 1;
    setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
    const int buffer = 8 << 20;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    if (bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0)
        Fail("bind");
    socklen_t length = sizeof any;
    getsockname(fd, reinterpret_cast<sockaddr*>(&any), &length);
    const uint16_t port = ntohs(any.sin_port);

    {
        const std::string folder = argv[2];
        std::ofstream vdf(folder + "/favorites.vdf", std::ios::binary);
        std::ofstream qstat(folder + "/qstat.txt", std::ios::binary);
        vdf << "\"Filters\"\r\n{\r\n\t\"Favorites\"\r\n\t{\r\n";
        for (long i = 0; i < n; ++i) {
            const std::string address = Dotted(kFirst + static_cast<uint32_t>(i)) + ":" + std::to_string(port);
            vdf << "\t\t\"" << i + 1 << "\"\r\n\t\t{\r\n\t\t\t\"name\"\t\t\"row " << i << "\"\r\n\t\t\t\"address\"\t\t\"" << address
                << "\"\r\n\t\t\t\"gamedir\"\t\t\"cstrike\"\r\n\t\t}\r\n";
            qstat << "A2S " << address << "\n";
        }
        vdf << "\t}\r\n}\r\n";
    }

    struct sigaction action{};
    action.sa_handler = [](int) { stopping = 1; };
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::printf("ready %u\n", port);
    std::fflush(stdout);

    long requests = 0, answered = 0;
    char data[2048];
    char control[256];
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0)
            continue;
        for (;;) {
        sockaddr_in from{};
        iovec iov{data, sizeof data};
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof from;
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t size = recvmsg(fd, &msg, MSG_DONTWAIT);
        if (size < 0)
            break;
        const bool infoRequest = size >= 5 && std::memcmp(data, "\xFF\xFF\xFF\xFFT", 5) == 0;
        const bool playerList = players > 0 && size == 9 && std::memcmp(data, "\xFF\xFF\xFF\xFFU", 5) == 0;
        if (!infoRequest && !playerList)
            continue;
        in_pktinfo info{};
        bool found = false;
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                std::memcpy(&info, CMSG_DATA(c), sizeof info);
                found = true;
            }
        }
        const uint32_t to = ntohl(info.ipi_addr.s_addr);
        const uint32_t source = ntohl(from.sin_addr.s_addr);
        if (!found || to < kFirst || to - kFirst >= static_cast<uint32_t>(n) || (source >> 24) != 127)
            continue;
        ++requests;
        const uint32_t index = to - kFirst;
        if (index % 2 == 1)
            continue;
        uint32_t challenge = 0;
        if (playerList)
            std::memcpy(&challenge, data + 5, 4); // little-endian, as this machine
        const std::string reply = !playerList              ? Reply(index)
                                  : challenge != kChallenge ? ChallengeReply()
                                                            : PlayersReply(index, static_cast<int>(players));
        // Sent from the address that was asked.
        char replyControl[CMSG_SPACE(sizeof(in_pktinfo))] = {};
        iovec out{const_cast<char*>(reply.data()), reply.size()};
        msghdr answer{};
        answer.msg_name = &from;
        answer.msg_namelen = sizeof from;
        answer.msg_iov = &out;
        answer.msg_iovlen = 1;
        answer.msg_control = replyControl;
        answer.msg_controllen = sizeof replyControl;
        cmsghdr* c = CMSG_FIRSTHDR(&answer);
        c->cmsg_level = IPPROTO_IP;
        c->cmsg_type = IP_PKTINFO;
        c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo source4{};
        source4.ipi_spec_dst = info.ipi_addr;
        std::memcpy(CMSG_DATA(c), &source4, sizeof source4);
        if (sendmsg(fd, &answer, 0) > 0)
            ++answered;
        }
    }
    std::fprintf(stderr, "requests %ld answered %ld\n", requests, answered);
    close(fd);
    return 0;
}
