// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/playqueue.h"

#include <QTest>

using kalventor::audio::PlayQueue;

class PlayQueueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Past the point where the consumed part is cut away, the queue still holds exactly
    // what was appended and not yet taken, in order, from either end.
    void keepsItsContentAcrossCompaction() {
        std::string text;
        for (int i = 0; i < 10000; ++i) {
            text += static_cast<char>('a' + i % 26);
        }
        PlayQueue queue;
        queue.append(text);
        for (std::size_t taken = 1; taken <= 6000; ++taken) {
            queue.popFront();
            QCOMPARE(queue.front(), text[taken]);
        }
        QCOMPARE(queue.view(), std::string_view(text).substr(6000));
        queue.append("xyz");
        queue.popBack();
        QCOMPARE(queue.size(), std::size_t(4002));
        QCOMPARE(queue.view().substr(4000), std::string_view("xy"));
        while (queue.size() > 1) {
            queue.popBack();
        }
        QCOMPARE(queue.front(), text[6000]);
        queue.popBack();
        QVERIFY(queue.empty());
        queue.append("e");
        QCOMPARE(queue.view(), std::string_view("e"));
    }
};

QTEST_GUILESS_MAIN(PlayQueueTest)
#include "playqueuetest.moc"
