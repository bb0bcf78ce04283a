// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/devicescan.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <semaphore>
#include <thread>

using kalventor::app::DeviceScan;
using kalventor::audio::AudioDeviceInfo;

class DeviceScanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /// The listing may take seconds: it runs off the window thread, once, and what waits
    /// for it hears of it on the window thread.
    void listsOnceOffTheWindowThreadAndDeliversOnIt() {
        // Atomic because the lister runs on another thread while the test thread reads the count.
        std::atomic<int> calls = 0;
        std::thread::id listedOn;
        // Holds the lister inside its call, so the test can see that start() returned before the
        // listing ended.
        std::binary_semaphore release{0};
        DeviceScan scan([&] {
            ++calls;
            listedOn = std::this_thread::get_id();
            release.acquire();
            return std::vector<AudioDeviceInfo>{{0, "pulse", 2, 2}};
        });
        QSignalSpy listed(&scan, &DeviceScan::devicesListed);
        QThread* readyOn = nullptr;
        int readies = 0;
        scan.whenListed([&] {
            ++readies;
            readyOn = QThread::currentThread();
        });
        // start() must not wait for the lister, which is still blocked: nothing is listed yet and
        // no callback has run.
        scan.start();
        QVERIFY(!scan.listed());
        QVERIFY(scan.devices().empty());
        QCOMPARE(readies, 0);
        release.release();
        // wait() runs the event loop until devicesListed arrives, which is how the result comes
        // back to this thread.
        QVERIFY(listed.wait());
        QCOMPARE(calls.load(), 1);
        QVERIFY(listedOn != std::this_thread::get_id());
        QCOMPARE(scan.devices().size(), std::size_t(1));
        QCOMPARE(scan.devices().front().name, std::string("pulse"));
        QCOMPARE(readies, 1);
        QCOMPARE(readyOn, QThread::currentThread());
        // The list is already there, so this callback runs inside whenListed itself rather than
        // later.
        scan.whenListed([&] { ++readies; });
        QCOMPARE(readies, 2); // at once, now that the list is there
        // A second start() lists nothing and signals nothing; processEvents gives any posted
        // delivery its chance before the counts are checked.
        scan.start();
        QCoreApplication::processEvents();
        QCOMPARE(calls.load(), 1);
        QCOMPARE(listed.count(), 1);
    }

    void aScanUnderWayEndsWithTheProgram() {
        std::atomic<bool> listedDevices = false;
        std::binary_semaphore started{0};
        {
            // The flag is set only after the semaphore is released, so it is true afterwards only
            // if leaving the block lets a lister already under way run to its end.
            DeviceScan scan([&] {
                started.release();
                listedDevices = true;
                return std::vector<AudioDeviceInfo>{};
            });
            scan.start();
            started.acquire();
        }
        QVERIFY(listedDevices);
        QCoreApplication::processEvents(); // what it posted went with it
    }
};

QTEST_GUILESS_MAIN(DeviceScanTest)
#include "devicescantest.moc"
