// The key in the system's keyring, against a real Secret Service: the test
// program runs itself again inside a throwaway D-Bus session (dbus-run-session)
// with a gnome-keyring-daemon of its own, whose files live in a temporary
// folder, so that the user's own keyring is never touched. Where those
// programs are missing, the tests skip with the reason.
#include "find/FakeSources.h"
#include "find/KeyStore.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace quornel::find {
namespace {

constexpr const char* kKey = "0123456789ABCDEF0123456789ABCDEF";

// The keyring's store, or the reason there is none: skips the test then.
#define KEYRING_OR_SKIP(store)                                                                                         \
    const std::unique_ptr<KeyStore> store = SystemKeyStore();                                                          \
    try {                                                                                                              \
        store->Read();                                                                                                 \
    } catch (const KeyringUnavailable& e) {                                                                            \
        GTEST_SKIP() << e.what() << " (the test needs dbus-run-session and gnome-keyring-daemon)";                     \
    }

TEST(Keyring, KeepsReplacesAndForgetsTheKey)
{
    KEYRING_OR_SKIP(store);
    store->Erase();
    EXPECT_EQ(store->Read(), std::nullopt);
    store->Write("first0123456789ABCDEF0123456789");
    store->Write(kKey);
    EXPECT_EQ(store->Read(), kKey);
    store->Erase();
    EXPECT_EQ(store->Read(), std::nullopt);
    EXPECT_NO_THROW(store->Erase());
}

TEST(Keyring, FindTakesTheKeyFromTheKeyringWhenTheEnvironmentHasNone)
{
    KEYRING_OR_SKIP(store);
    store->Write(kKey);
    unsetenv("QUORNEL_STEAM_KEY");
    testing::FakeHttpServer api([](const std::string&) {
        return testing::FakeHttpServer::Reply(200, R"({"response":{"servers":[{"addr":"127.0.0.1:27015","name":"a"}]}})");
    });
    const auto r = testing::RunCliWith({"find", "--api=" + api.Url(), "count"});
    store->Erase();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.0.1:27015\t0/0\t0\t\ta\n1\n");
    ASSERT_EQ(api.Targets().size(), 1u);
    EXPECT_NE(api.Targets()[0].find(std::string("key=") + kKey), std::string::npos);
}

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    for (size_t begin = 0; begin <= rest.size();) {
        const size_t end = std::min(rest.find(':', begin), rest.size());
        if (access((rest.substr(begin, end - begin) + "/" + program).c_str(), X_OK) == 0)
            return true;
        begin = end + 1;
    }
    return false;
}

} // namespace
} // namespace quornel::find

int main(int argc, char** argv)
{
    using quornel::find::OnPath;
    namespace fs = std::filesystem;
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::string(argv[i]) == "--gtest_list_tests";
    std::error_code ec;
    fs::path home;
    if (!listing && !std::getenv("QUORNEL_THROWAWAY_KEYRING") && OnPath("dbus-run-session") && OnPath("gnome-keyring-daemon")) {
        setenv("QUORNEL_THROWAWAY_KEYRING", "1", 1);
        std::vector<char*> args = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Not started: the tests run here and skip.
    } else if (!listing && std::getenv("QUORNEL_THROWAWAY_KEYRING")) {
        // Inside the throwaway session: a keyring of its own, unlocked, in a
        // folder of its own; it ends with the session.
        home = fs::temp_directory_path() / ("quornel-keyring-" + std::to_string(getpid()));
        fs::create_directories(home / "run", ec);
        fs::permissions(home / "run", fs::perms::owner_all, ec);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        [[maybe_unused]] const int started =
            std::system("printf quornel | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1");
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!home.empty())
        fs::remove_all(home, ec);
    return result;
}
