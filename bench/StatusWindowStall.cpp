// How long the window's event loop waits at most while a query of many
// servers runs: the main window over a list of N loopback servers (served by
// quornel_fake_a2s, half of them silent), the query F5 starts, and a 5 ms timer that notes the
// longest gap between its ticks until the query ends.
//
//   quornel_status_stall FAVORITES.VDF
// prints the servers, the query's wall time and the longest and typical gaps.

#include "SilentDialogs.h"

#include "clipboard/MemoryClipboard.h"
#include "favorites/FavoritesReader.h"
#include "support/FakeHostLookup.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/status/StatusController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FAVORITES.VDF\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    quornel::bench::SilentDialogs dialogs;
    quornel::testing::FakeHostLookup lookup;
    quornel::MemoryClipboard clipboard("");
    quornel::ui::MainWindow form(dialogs, lookup, clipboard, quornel::ui::ProgramSettingsLocation());
    form.show();
    quornel::LoadFavoritesFile(argv[1], form.Session());
    form.ShowListState();

    auto* hint = form.findChild<QLabel*>(QStringLiteral("hintLabel"));
    std::vector<qint64> gaps;
    QElapsedTimer clock;
    QElapsedTimer wall;
    QTimer tick;
    tick.setInterval(5);
    qint64 longestAt = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gaps.push_back(clock.restart());
        if (gaps.back() >= *std::max_element(gaps.begin(), gaps.end()))
            longestAt = wall.elapsed();
    });
    QString result;
    QObject::connect(form.findChild<quornel::ui::StatusController*>(), &quornel::ui::StatusController::finished, [&] {
        result = hint->text();
        app.quit();
    });
    QTimer::singleShot(0, [&] {
        form.Status().Query(); // what F5 runs
        wall.start();
        clock.start();
        tick.start();
    });
    QTimer::singleShot(300000, &app, &QApplication::quit); // bounded whatever happens
    app.exec();

    std::vector<qint64> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const qint64 longest = sorted.empty() ? 0 : sorted.back();
    const qint64 median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const auto over50 = std::count_if(gaps.begin(), gaps.end(), [](qint64 g) { return g > 50; });
    std::printf("servers %zu, query %.1f s, %s; event loop gaps: longest %lld ms (at %.1f s), median %lld ms, over 50 ms: %ld\n",
                form.Session().List().size(), static_cast<double>(wall.elapsed()) / 1000, qPrintable(result), static_cast<long long>(longest),
                static_cast<double>(longestAt) / 1000, static_cast<long long>(median), static_cast<long>(over50));
    return 0;
}
