// How long a find of N servers takes from the find servers window, against
// the least time the masters' pacing and the silent servers allow, and how
// long the window's event loop waits at most meanwhile. A master of this
// process on loopback lists the N servers that quornel_fake_a2s serves
// (127.100.0.0 + i, one port, the odd ones silent), page by page from the
// seed as a real master does; the window asks it with its own defaults,
// started as the "find" button does, and a 5 ms timer notes the longest gap
// between its ticks until the asking ends.
//
//   quornel_find_stall N PORT
// PORT: the one quornel_fake_a2s printed after "ready".

#include "SilentDialogs.h"

#include "clipboard/MemoryClipboard.h"
#include "find/FakeSources.h"
#include "find/Finder.h"
#include "list/EditSession.h"
#include "ui/find/FindRunner.h"
#include "ui/find/FindServersWindow.h"
#include "ui/find/FoundModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

using namespace std::chrono;
using quornel::find::MasterOptions;
using quornel::status::QueryOptions;

constexpr uint32_t kFirst = 0x7F640000; // 127.100.0.0, as quornel_fake_a2s serves
// Entries in a page of a real master (1392 bytes after the header), and of this one.
constexpr size_t kPageSize = 231;
// Requests an answering server gets: its info, then its players twice (the
// first brings the challenge the second carries).
constexpr int kAnswerRequests = 3;

bool Silent(size_t i)
{
    return i % 2 == 1; // quornel_fake_a2s's rule
}

// When each page may be asked at the earliest under the master's pacing,
// the master answering at once: the rule MasterSession keeps (requestGap
// after the last request, and no more than requestsPerMinute in any minute).
std::vector<milliseconds> PageTimes(size_t pages, const MasterOptions& pacing)
{
    std::vector<milliseconds> at;
    for (size_t i = 0; i < pages; ++i) {
        milliseconds t{0};
        if (i > 0)
            t = at[i - 1] + pacing.requestGap;
        if (i >= static_cast<size_t>(pacing.requestsPerMinute))
            t = std::max<milliseconds>(t, at[i - pacing.requestsPerMinute] + minutes(1));
        at.push_back(t);
    }
    return at;
}

// The least time in which servers first..n-1 can all be asked once they may
// start: the query keeps `parallel` servers in flight and each silent one
// holds its place for tries × timeout, so the place that takes the most
// silent servers (at least ceil(silent / parallel)) is busy that many times
// tries × timeout; and sends leave at most one every interval, a silent
// server taking `tries` of them and an answering one kAnswerRequests.
milliseconds QueryBound(size_t first, size_t n, const QueryOptions& q)
{
    size_t silent = 0;
    size_t sends = 0;
    for (size_t i = first; i < n; ++i) {
        silent += Silent(i) ? 1 : 0;
        sends += Silent(i) ? static_cast<size_t>(q.tries) : kAnswerRequests;
    }
    const size_t rounds = (silent + static_cast<size_t>(q.parallel) - 1) / static_cast<size_t>(q.parallel);
    const milliseconds held{static_cast<int64_t>(rounds) * q.tries * q.timeoutMs};
    const milliseconds paced{static_cast<int64_t>(sends > 0 ? sends - 1 : 0) * q.intervalMs};
    return std::max(held, paced);
}

struct Bound {
    milliseconds list{0};       // the last page's request
    milliseconds total{0};      // the asking overlapping the list's arrival
    milliseconds sequential{0}; // the asking after the list's end
};

// No server can be asked before the page that lists it: for every page j,
// the servers of pages j.. need QueryBound from the time page j can come.
// The bound is the largest of these; with the asking held until the list's
// end it would be the list's time plus QueryBound of all.
Bound ComputeBound(size_t n, const MasterOptions& pacing, const QueryOptions& q)
{
    const size_t pages = (n + 1 + kPageSize - 1) / kPageSize; // the end marker takes an entry
    const std::vector<milliseconds> at = PageTimes(pages, pacing);
    Bound bound;
    bound.list = at.back();
    for (size_t j = 0; j < pages; ++j)
        bound.total = std::max(bound.total, at[j] + QueryBound(std::min(j * kPageSize, n), n, q));
    bound.sequential = bound.list + QueryBound(0, n, q);
    return bound;
}

// The processor time of the calling thread.
qint64 ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

double Seconds(qint64 ms)
{
    return static_cast<double>(ms) / 1000;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s N PORT\n", argv[0]);
        return 2;
    }
    const long n = std::strtol(argv[1], nullptr, 10);
    const long port = std::strtol(argv[2], nullptr, 10);
    if (n <= 0 || n > (1 << 20) || port <= 0 || port > 65535)
        return 2;
    QApplication app(argc, argv);

    quornel::testing::FakeMasterSpec spec;
    spec.pageSize = kPageSize;
    for (long i = 0; i < n; ++i)
        spec.servers.push_back({kFirst + static_cast<uint32_t>(i), static_cast<uint16_t>(port)});
    quornel::testing::FakeMaster master(spec);

    QTemporaryDir folder;
    quornel::EditSession session;
    quornel::bench::SilentDialogs dialogs;
    quornel::MemoryClipboard clipboard("");
    QString failure;
    quornel::ui::FindServersWindow window(session, dialogs, clipboard, [&](const std::function<void()>& operation) {
        try {
            operation();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    });
    // A list of its own, no blacklist; everything else as the window has it.
    window.SetPlaces({"", folder.filePath(QStringLiteral("found-servers.json")).toStdString()});
    window.findChild<QRadioButton*>(QStringLiteral("mastersRadio"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("mastersEdit"))->setText(QString::fromStdString(master.Address()));
    window.show();
    auto* runner = window.findChild<quornel::ui::FindRunner*>();

    // Each gap with the processor time the window's thread spent in it: on
    // a shared machine a gap may be the thread waiting for a processor
    // rather than busy, and the busy part is the window's own.
    std::vector<qint64> gaps;
    std::vector<qint64> busy;
    QElapsedTimer clock;
    QElapsedTimer wall;
    QTimer tick;
    tick.setInterval(5);
    qint64 longestAt = 0;
    qint64 cpuBefore = ThreadCpuMs();
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gaps.push_back(clock.restart());
        const qint64 cpu = ThreadCpuMs();
        busy.push_back(cpu - cpuBefore);
        cpuBefore = cpu;
        if (gaps.back() >= *std::max_element(gaps.begin(), gaps.end()))
            longestAt = wall.elapsed();
    });
    qint64 firstRowsAt = -1, listAt = -1, firstAnswersAt = -1, endAt = -1;
    QObject::connect(runner, &quornel::ui::FindRunner::serversFound, [&] {
        if (firstRowsAt < 0)
            firstRowsAt = wall.elapsed();
    });
    QObject::connect(runner, &quornel::ui::FindRunner::sourceFinished, [&] { listAt = wall.elapsed(); });
    QObject::connect(runner, &quornel::ui::FindRunner::sourceFailed, [&](const QString& message) {
        failure = message.isEmpty() ? QStringLiteral("stopped") : message;
        app.quit();
    });
    QObject::connect(runner, &quornel::ui::FindRunner::answers, [&] {
        if (firstAnswersAt < 0)
            firstAnswersAt = wall.elapsed();
    });
    // After the window's own handler (connected first), as the user sees it.
    QObject::connect(runner, &quornel::ui::FindRunner::queryFinished, [&] {
        endAt = wall.elapsed();
        app.quit();
    });
    QTimer::singleShot(0, [&] {
        wall.start();
        clock.start();
        cpuBefore = ThreadCpuMs();
        tick.start();
        window.findChild<QPushButton*>(QStringLiteral("findButton"))->click();
        if (!window.Running())
            app.quit();
    });
    QTimer::singleShot(600000, &app, &QApplication::quit); // bounded whatever happens
    app.exec();
    tick.stop();

    auto& model = window.Model();
    size_t answered = 0;
    for (int row = 0; row < static_cast<int>(model.size()); ++row) {
        const QString ping = model.index(row, quornel::ui::FoundModel::ColumnPing).data().toString();
        answered += !ping.isEmpty() && ping != quornel::ui::FoundModel::NoAnswerText() ? 1 : 0;
    }

    // The options the window used: the request's pacing and the query's, with players asked.
    const MasterOptions pacing = quornel::find::FindRequest{}.masterPacing;
    QueryOptions query;
    query.players = true;
    const Bound bound = ComputeBound(static_cast<size_t>(n), pacing, query);

    std::vector<qint64> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const qint64 longest = sorted.empty() ? 0 : sorted.back();
    const qint64 median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const qint64 p99 = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    const auto over50 = std::count_if(gaps.begin(), gaps.end(), [](qint64 g) { return g > 50; });
    const qint64 longestBusy = busy.empty() ? 0 : *std::max_element(busy.begin(), busy.end());
    const qint64 busyInLongest = gaps.empty() ? 0 : busy[static_cast<size_t>(std::max_element(gaps.begin(), gaps.end()) - gaps.begin())];
    if (!failure.isEmpty())
        std::printf("FAILED: %s\n", qPrintable(failure));
    std::printf("options: master %d requests/min, %lld ms apart, pages of %zu; query parallel %d, timeout %d ms, tries %d, "
                "interval %d ms, players\n",
                pacing.requestsPerMinute, static_cast<long long>(pacing.requestGap.count()), kPageSize, query.parallel, query.timeoutMs,
                query.tries, query.intervalMs);
    std::printf("servers %ld, rows %zu, answered %zu, suspect %zu\n", n, model.size(), answered, model.SuspectCount());
    std::printf("first rows %.2f s, list %.2f s (bound %.2f s), first answers %.2f s, end %.2f s, asking after the list %.2f s\n",
                Seconds(firstRowsAt), Seconds(listAt), Seconds(bound.list.count()), Seconds(firstAnswersAt), Seconds(endAt),
                Seconds(endAt - listAt));
    std::printf("BOUND %.2f s (asking after the list's end: %.2f s); total/bound %.3f\n", Seconds(bound.total.count()),
                Seconds(bound.sequential.count()), static_cast<double>(endAt) / static_cast<double>(bound.total.count()));
    std::printf("event loop gaps: longest %lld ms (at %.1f s, the window's thread busy %lld ms of it), median %lld ms, 99th %lld ms, "
                "over 50 ms: %ld; the most the thread was busy in one gap: %lld ms\n",
                static_cast<long long>(longest), Seconds(longestAt), static_cast<long long>(busyInLongest), static_cast<long long>(median),
                static_cast<long long>(p99), static_cast<long>(over50), static_cast<long long>(longestBusy));
    std::printf("TABLE %ld %.2f %.2f %.2f %.2f %.3f %lld %lld %lld %ld %zu\n", n, Seconds(listAt), Seconds(endAt - listAt), Seconds(endAt),
                Seconds(bound.total.count()), static_cast<double>(endAt) / static_cast<double>(bound.total.count()),
                static_cast<long long>(longest), static_cast<long long>(longestBusy), static_cast<long long>(median),
                static_cast<long>(over50), answered);
    return failure.isEmpty() && endAt >= 0 ? 0 : 1;
}
