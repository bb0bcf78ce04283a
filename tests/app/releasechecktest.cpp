// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/releasecheck.h"

#include "fakes/fakeclock.h"
#include "fakes/fixturewebserver.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::app::ReleaseCheck;
using kalventor::test::FixtureServer;
using namespace std::chrono_literals;

/// The release check against release lists served from 127.0.0.1, its timers on a fake
/// clock.
class ReleaseCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function gets a new server and a new check. The check runs on the shared fake
    // clock, so its timers fire only when a test advances that clock. Its site is the server's
    // root.
    void init() {
        m_server = std::make_unique<FixtureServer>();
        m_check = std::make_unique<ReleaseCheck>(m_clock);
        m_check->setSite(m_server->address(QStringLiteral("/")));
    }
    // The check is destroyed first, while the server it points at still exists.
    void cleanup() {
        m_check.reset();
        m_server.reset();
    }

    // The list address is the site's root with index_fichiers/versions.txt added.
    void theListIsTakenFromTheSite() {
        QCOMPARE(m_check->listAddress(),
                 m_server->address(QStringLiteral("/index_fichiers/versions.txt")));
    }

    // Each row gives how the server answers, the body it serves, and the version expected in
    // newReleaseFound. An empty version means noNewReleaseFound must be the one report instead.
    void theStartupCheckReportsOnce_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("announced");
        // The column holds an int, so the enum is cast here and cast back in the test.
        const int page = int(FixtureServer::Answer::Page);
        QTest::newRow("newer") << page << QByteArray("x=1\r\nkalventor=5.1.0\r\n") << "5.1.0";
        QTest::newRow("same") << page << QByteArray("kalventor=5.0.9\r\n") << "";
        QTest::newRow("older") << page << QByteArray("kalventor=4.9.9\r\n") << "";
        // 5.0.10 converts to 501, which is below this release's 509, so it is not announced.
        QTest::newRow("5.0.10 reads as older") << page << QByteArray("kalventor=5.0.10\r\n") << "";
        QTest::newRow("HTML page") << page << QByteArray("<html>kalventor=9.9.9</html>") << "";
        QTest::newRow("malformed") << page << QByteArray("\x01\x02garbage kalventor 9") << "";
        QTest::newRow("empty") << page << QByteArray() << "";
        QTest::newRow("no own line") << page << QByteArray("other=9.9.9\r\n") << "";
        QTest::newRow("not found") << int(FixtureServer::Answer::NotFound) << QByteArray() << "";
        QTest::newRow("endless body") << int(FixtureServer::Answer::Endless) << QByteArray() << "";
        QTest::newRow("garbage") << int(FixtureServer::Answer::Garbage) << QByteArray() << "";
        QTest::newRow("hung up") << int(FixtureServer::Answer::HangUp) << QByteArray() << "";
    }
    // A startup check must report exactly once, whatever the server does.
    void theStartupCheckReportsOnce() {
        QFETCH(int, answer);
        QFETCH(QByteArray, list);
        QFETCH(QString, announced);
        m_server->answerWith = static_cast<FixtureServer::Answer>(answer);
        m_server->page = list;
        QSignalSpy found(m_check.get(), &ReleaseCheck::newReleaseFound);
        QSignalSpy notFound(m_check.get(), &ReleaseCheck::noNewReleaseFound);
        m_check->startupCheck();
        // The check is pending as soon as it starts, before any event runs. QTRY_VERIFY then spins
        // the event loop until the answer, or the failure, ends it.
        QVERIFY(m_check->startupCheckPending());
        QTRY_VERIFY(!m_check->startupCheckPending());
        QCOMPARE(found.size() + notFound.size(), 1);
        // The first argument of the first newReleaseFound emission is the announced version.
        QCOMPARE(found.isEmpty() ? QString() : found.first().first().toString(), announced);
        // the two-minute timer was stopped by the report
        m_clock.advance(ReleaseCheck::reportDelay);
        // Advancing past the report delay must not add a second report.
        QCOMPARE(found.size() + notFound.size(), 1);
    }

    // A silent server takes the request but never answers. The fetch is given up exactly at
    // fetchLimits.timeout on the fake clock: at 1 ms short of it nothing has happened, and 1 ms
    // later noNewReleaseFound comes.
    void aSilentSiteGivesUpAtTheTimeout() {
        m_server->answerWith = FixtureServer::Answer::Silent;
        QSignalSpy notFound(m_check.get(), &ReleaseCheck::noNewReleaseFound);
        m_check->startupCheck();
        // The clock is advanced only once the request has reached the server.
        QTRY_COMPARE(m_server->requests, 1);
        m_clock.advance(ReleaseCheck::fetchLimits.timeout - 1ms);
        QVERIFY(m_check->backgroundRunning());
        QVERIFY(notFound.isEmpty());
        m_clock.advance(1ms);
        QCOMPARE(notFound.size(), 1);
        QVERIFY(!m_check->backgroundRunning());
    }

    /// The network is down: nothing new is reported, and a later check finds the release.
    void aRefusedConnectionReportsNothingNewAndALaterCheckWorks() {
        // A failed on-demand check still emits checkedOnDemand, with an empty version.
        m_server->goDown();
        QSignalSpy answered(m_check.get(), &ReleaseCheck::checkedOnDemand);
        m_check->checkOnDemand();
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answered.at(0).first().toString(), QString());
        // A second server that does answer. setSite moves the same check over to it.
        FixtureServer up;
        up.page = "kalventor=5.1.0\r\n";
        m_check->setSite(up.address(QStringLiteral("/")));
        m_check->checkOnDemand();
        QTRY_COMPARE(answered.size(), 2);
        QCOMPARE(answered.at(1).first().toString(), QStringLiteral("5.1.0"));
    }

    void theReportComesAfterTwoMinutesAtTheLatest() {
        // The fetch limits start with one hour, so the fetch itself cannot end before reportDelay.
        // The report here must come from the startup timer.
        m_check->setFetchLimits({1h, 1024, 1});
        m_server->answerWith = FixtureServer::Answer::Silent;
        QSignalSpy notFound(m_check.get(), &ReleaseCheck::noNewReleaseFound);
        m_check->startupCheck();
        QTRY_COMPARE(m_server->requests, 1);
        m_clock.advance(ReleaseCheck::reportDelay - 1ms);
        QVERIFY(notFound.isEmpty());
        m_clock.advance(1ms);
        QCOMPARE(notFound.size(), 1);
        QVERIFY(!m_check->startupCheckPending());
        QVERIFY(!m_check->backgroundRunning()); // what would still come changes nothing
    }

    void aFetchWithoutTheStartupCheckReportsNothing() {
        m_server->page = "kalventor=9.9.9\r\n";
        QSignalSpy found(m_check.get(), &ReleaseCheck::newReleaseFound);
        // MenuGetVersionClick fetches and stores remoteVersion, but it does not announce the
        // release without a startup check.
        m_check->MenuGetVersionClick();
        m_check->MenuGetVersionClick(); // one fetch at a time
        QTRY_VERIFY(!m_check->backgroundRunning());
        QCOMPARE(m_check->remoteVersion(), QStringLiteral("9.9.9"));
        // The second click while the first fetch ran sent no request of its own.
        QCOMPARE(m_server->requests, 1);
        QVERIFY(found.isEmpty());
    }

    // checkedOnDemand comes for every on-demand check: with the version when one is read, and
    // empty when the fetch times out.
    void theOnDemandCheckAnswersEveryTime() {
        QSignalSpy answered(m_check.get(), &ReleaseCheck::checkedOnDemand);
        m_server->page = "kalventor=5.1.0\r\n";
        m_check->checkOnDemand();
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answered.at(0).first().toString(), QStringLiteral("5.1.0"));
        m_server->answerWith = FixtureServer::Answer::Silent;
        m_check->checkOnDemand();
        QTRY_COMPARE(m_server->requests, 2);
        // The whole timeout on the fake clock ends the silent fetch, which gives the second, empty
        // answer.
        m_clock.advance(ReleaseCheck::fetchLimits.timeout);
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answered.at(1).first().toString(), QString());
    }

    // isNewer compares with this release, 5.0.9: 5.1.0 (510 > 509) is newer, 5.0.9 is not, and an
    // empty text is not.
    void newerIsComparedWithThisRelease() {
        QVERIFY(ReleaseCheck::isNewer(QStringLiteral("5.1.0")));
        QVERIFY(!ReleaseCheck::isNewer(QStringLiteral("5.0.9")));
        QVERIFY(!ReleaseCheck::isNewer(QString()));
    }

private:
    // The clock is declared first, so it is destroyed last, after the check whose timers use it.
    kalventor::test::FakeClock m_clock;
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<ReleaseCheck> m_check;
};

// The tests need only an event loop, not widgets.
QTEST_GUILESS_MAIN(ReleaseCheckTest)
#include "releasechecktest.moc"
