// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/quitsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>

using kalventor::app::QuitSignals;

// Checks that constructing a QuitSignals object takes over SIGTERM, SIGHUP and SIGINT, so that
// raising any of them makes it emit received once with the signal number instead of ending the
// process. It also checks that destroying the object puts back whatever handlers were there
// before, including an ignored SIGHUP.
class QuitSignalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalsThatEndTheProgramAskItToQuit_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP, the session ends") << SIGHUP;
        QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
    }
    void signalsThatEndTheProgramAskItToQuit() {
        QFETCH(int, number);
        const QuitSignals quitSignals;
        QSignalSpy received(&quitSignals, &QuitSignals::received);
        // without the handler this ends the test program here
        QCOMPARE(std::raise(number), 0);
        // received is emitted only once the event loop runs, so wait spins the loop for up to five
        // seconds, and afterwards exactly one emission must have arrived.
        QVERIFY(received.wait(5000));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toInt(), number);
    }

    void previousHandlersComeBack() {
        const auto handlerOf = [](int number) {
            struct sigaction action {};
            ::sigaction(number, nullptr, &action);
            return action.sa_handler;
        };
        // SIGHUP is ignored first so that it has a handler other than the default; the checks
        // after the block then show that the earlier handler comes back rather than just the
        // default one.
        std::signal(SIGHUP, SIG_IGN);
        const auto termBefore = handlerOf(SIGTERM); // the test library's own
        {
            const QuitSignals quitSignals;
            QVERIFY(handlerOf(SIGHUP) != SIG_IGN);
            QVERIFY(handlerOf(SIGTERM) != termBefore);
        }
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(handlerOf(SIGTERM) == termBefore);
        // The default is restored so that the ignored SIGHUP does not carry into later tests.
        std::signal(SIGHUP, SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "quitsignalstest.moc"
