// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/stallwatch.h"

#include <QTest>

using kalventor::audio::StallWatch;
using namespace std::chrono_literals;

class StallWatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is a series of looks at the stream, `times` in ms from the (re)start: `calls`
    // is the library's call count then and `state` one letter a look: w sound waits, - idle,
    // i sound waits on a stream the library no longer runs, x idle and no longer run.
    // `firstStall` is the look that first finds the stream stopped, -1 for none.
    void stalled_data() {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("firstStall");
        QTest::newRow("called while sound waits")
            << QList{0, 250, 500, 750, 1000, 1250, 1500, 2000} << QList{1, 2, 3, 4, 5, 6, 7, 8}
            << "wwwwwwww" << -1;
        QTest::newRow("no call for the limit while sound waits")
            << QList{0, 250, 500, 750, 999, 1000} << QList{5, 5, 5, 5, 5, 5} << "wwwwww" << 5;
        QTest::newRow("a call restarts the limit") << QList{0, 500, 750, 900, 1800, 1899, 1900}
                                                   << QList{1, 1, 1, 2, 2, 2, 2} << "wwwwwww" << 6;
        QTest::newRow("idle time does not count")
            << QList{0, 500, 1000, 1500, 1750, 2000, 2499, 2500} << QList{3, 3, 3, 3, 3, 3, 3, 3}
            << "----wwww" << 7;
        QTest::newRow("a long silence, then sound that plays")
            << QList{0, 5000, 60000, 60250, 60500} << QList{3, 3, 3, 4, 5} << "---ww" << -1;
        QTest::newRow("a stream no longer run fails at once")
            << QList{0, 250, 500} << QList{1, 2, 2} << "wwi" << 2;
        QTest::newRow("an idle stream no longer run fails at the next sound")
            << QList{0, 250, 500, 750} << QList{1, 1, 1, 1} << "-xxi" << 3;
    }
    void stalled() {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, calls);
        QFETCH(QString, state);
        QFETCH(int, firstStall);
        const auto start = std::chrono::steady_clock::time_point{} + 1h;
        StallWatch watch(1000ms);
        watch.restart(start);
        int found = -1;
        for (int i = 0; i < times.size() && found < 0; ++i) {
            const QChar s = state.at(i);
            const StallWatch::Look look{static_cast<std::uint64_t>(calls.at(i)),
                                        s == u'w' || s == u'i', s == u'w' || s == u'-'};
            if (watch.stalled(look, start + std::chrono::milliseconds(times.at(i)))) {
                found = i;
            }
        }
        QCOMPARE(found, firstStall);
    }

    // A stream started again after a stop is given the whole limit from its start, however
    // long ago it last played.
    void aRestartGivesTheWholeLimit() {
        const auto start = std::chrono::steady_clock::time_point{} + 1h;
        StallWatch watch(1000ms);
        watch.restart(start);
        QVERIFY(!watch.stalled({7, true, true}, start));
        watch.restart(start + 10min);
        QVERIFY(!watch.stalled({7, true, true}, start + 10min + 999ms));
        QVERIFY(watch.stalled({7, true, true}, start + 10min + 1000ms));
    }
};

QTEST_GUILESS_MAIN(StallWatchTest)
#include "stallwatchtest.moc"
