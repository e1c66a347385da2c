#pragma once

// The sources of server lists on loopback for the tests: a tiny HTTP server
// standing in for the Web API and a master server that pages its list. Each
// serves from a thread of its own on 127.0.0.1, on a port the system picks,
// and stops when destroyed.
#include "status/StatusEndpoint.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quornel::testing {

// One HTTP exchange at a time: reads the request's head, hands the request
// target to the handler and writes back whatever bytes it returns.
class FakeHttpServer final {
public:
    using Handler = std::function<std::string(const std::string& target)>;

    explicit FakeHttpServer(Handler handler) : handler_(std::move(handler))
    {
        acceptor_.open(asio::ip::tcp::v4());
        acceptor_.bind({asio::ip::address_v4::loopback(), 0});
        acceptor_.listen();
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeHttpServer()
    {
        stopping_ = true;
        asio::error_code ec;
        asio::ip::tcp::socket wake(io_);
        wake.connect(acceptor_.local_endpoint(), ec); // ends the wait in accept
        thread_.join();
    }

    uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port()); }
    std::vector<std::string> Targets() const
    {
        const std::lock_guard lock(mutex_);
        return targets_;
    }

    static std::string Reply(int status, const std::string& body, const std::string& headers = {})
    {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void Serve()
    {
        while (!stopping_) {
            asio::ip::tcp::socket socket(io_);
            asio::error_code ec;
            acceptor_.accept(socket, ec);
            if (ec || stopping_)
                continue;
            asio::streambuf head;
            asio::read_until(socket, head, "\r\n\r\n", ec);
            if (ec)
                continue;
            std::string line(asio::buffers_begin(head.data()), asio::buffers_end(head.data()));
            line = line.substr(0, line.find("\r\n"));
            const size_t from = line.find(' ');
            const std::string target = line.substr(from + 1, line.rfind(' ') - from - 1);
            {
                const std::lock_guard lock(mutex_);
                targets_.push_back(target);
            }
            const std::string reply = handler_(target);
            asio::write(socket, asio::buffer(reply), ec);
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        }
    }

    Handler handler_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

// A master server's list for the tests' master.
struct FakeMasterSpec {
    std::vector<status::Endpoint> servers;
    size_t pageSize = 231;
    // Pages answered before it falls silent; -1: every page.
    int answeredPages = -1;
    // Never ends its list: after the servers given, addresses made up for ever.
    bool endless = false;
    // Answers every request with these bytes instead of a page (a master
    // that speaks something else); empty: the pages.
    std::string garbage;
};

// Answers 0x31 requests with the page that follows the request's seed.
class FakeMaster final {
public:
    explicit FakeMaster(FakeMasterSpec spec) : spec_(std::move(spec))
    {
        socket_.open(asio::ip::udp::v4());
        socket_.bind({asio::ip::address_v4::loopback(), 0});
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeMaster()
    {
        stopping_ = true;
        asio::ip::udp::socket wake(io_, asio::ip::udp::v4());
        asio::error_code ec;
        wake.send_to(asio::buffer("x", 1), socket_.local_endpoint(), 0, ec);
        thread_.join();
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(socket_.local_endpoint().port()); }
    std::vector<std::string> Requests() const
    {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve()
    {
        std::vector<char> buffer(65536);
        while (!stopping_) {
            asio::ip::udp::endpoint from;
            asio::error_code ec;
            const size_t size = socket_.receive_from(asio::buffer(buffer), from, 0, ec);
            if (ec || stopping_ || size < 2 || buffer[0] != 0x31)
                continue;
            const std::string request(buffer.data(), size);
            int answered = 0;
            {
                const std::lock_guard lock(mutex_);
                requests_.push_back(request);
                answered = static_cast<int>(requests_.size()) - 1;
            }
            if (spec_.answeredPages >= 0 && answered >= spec_.answeredPages)
                continue;
            const std::string seed = request.substr(2, request.find('\0', 2) - 2);
            socket_.send_to(asio::buffer(spec_.garbage.empty() ? Page(seed) : spec_.garbage), from, 0, ec);
        }
    }

    std::string Page(const std::string& seed) const
    {
        size_t next = 0;
        if (seed != "0.0.0.0:0") {
            while (next < spec_.servers.size() && spec_.servers[next].ToString() != seed)
                ++next;
            ++next;
            if (spec_.endless && next > spec_.servers.size()) // a made-up address: 10.x.y.z:27015 counting up
                next = spec_.servers.size() + ((ParseMadeUp(seed) + 1));
        }
        std::string page("\xFF\xFF\xFF\xFF\x66\x0A", 6);
        for (size_t n = 0; n < spec_.pageSize; ++n, ++next) {
            status::Endpoint e;
            if (next < spec_.servers.size())
                e = spec_.servers[next];
            else if (spec_.endless)
                e = {0x0A000000u + static_cast<uint32_t>(next - spec_.servers.size()), 27015};
            else {
                page.append(6, '\0');
                return page;
            }
            const char entry[6] = {static_cast<char>(e.address >> 24), static_cast<char>(e.address >> 16), static_cast<char>(e.address >> 8),
                                   static_cast<char>(e.address), static_cast<char>(e.port >> 8), static_cast<char>(e.port)};
            page.append(entry, 6);
        }
        return page;
    }
    // The count of a made-up address, from its text.
    static size_t ParseMadeUp(const std::string& seed)
    {
        unsigned a = 0, b = 0, c = 0, d = 0;
        std::sscanf(seed.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
        return (size_t{b} << 16 | size_t{c} << 8 | d);
    }

    FakeMasterSpec spec_;
    asio::io_context io_;
    asio::ip::udp::socket socket_{io_};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace quornel::testing
