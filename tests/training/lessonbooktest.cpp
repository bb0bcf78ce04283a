// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonbook.h"

#include <QTest>

using kalventor::training::LessonBook;
using kalventor::training::LessonSetKind;

class LessonBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lessons 1 to 20 come built in. Unfilled or out-of-range numbers, including 0, return a
    // single space, which marks an empty lesson.
    void builtInLocalLessons() {
        const LessonBook book;
        const QStringList designed{"endx0",
                                   "tawp1",
                                   "endx0tawp1",
                                   "mgzq2",
                                   "iuvh3",
                                   "mgzq2iuvh3",
                                   "endx0tawp1mgzq2iuvh3",
                                   "okyc4",
                                   "rlf56",
                                   "okyc4rlf56",
                                   "sbj78",
                                   "+=?/9",
                                   "sbj78+=?/9",
                                   "okyc4rlf56sbj78+=?/9",
                                   "endx0tawp1mgzq2iuvh3",
                                   "abcdefghijklmnopqrstuvwxyz",
                                   "0123456789",
                                   "abcdefghijklmnopqrstuvwxyz0123456789",
                                   "+=?/'-,.",
                                   "abcdefghijklmnopqrstuvwxyz0123456789+=?/'-,."};
        for (int n = 1; n <= 20; ++n) {
            QCOMPARE(book.localLesson(n), designed.at(n - 1));
        }
        QCOMPARE(book.localLesson(21), QStringLiteral(" "));
        QCOMPARE(book.localLesson(60), QStringLiteral(" "));
        QCOMPARE(book.localLesson(0), QStringLiteral(" "));
    }

    // The default order has 43 characters. Lesson n holds its first n + 1 characters, so lesson 1
    // is "km", lesson 42 is the whole order and lesson 43 is empty. Page 3 lists lessons 41 to 60:
    // two filled lessons and 18 blanks.
    void kochLessonsFromTheDefaultOrder() {
        LessonBook book;
        QCOMPARE(book.kochOrder().size(), 43);
        QCOMPARE(book.kochLesson(1), QStringLiteral("km"));
        QCOMPARE(book.kochLesson(2), QStringLiteral("kmr"));
        QCOMPARE(book.kochLesson(42), LessonBook::defaultKochOrder());
        QCOMPARE(book.kochLesson(43), QStringLiteral(" "));
        QCOMPARE(book.kochLesson(60), QStringLiteral(" "));
        book.setActiveSet(LessonSetKind::Koch);
        const QStringList page3 = book.pageItems(3);
        QCOMPARE(page3.size(), 20);
        QCOMPARE(page3[0], book.kochLesson(41));
        QCOMPARE(page3[1], LessonBook::defaultKochOrder());
        QCOMPARE(page3.count(QStringLiteral(" ")), 18);
    }

    // Orders are lower-cased and their spaces removed. A one-character order still gives one
    // lesson. An empty or all-space order gives none, and every lesson is then a blank.
    void kochLessonsFromOtherOrders_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("lessons");
        QTest::newRow("one character") << QStringLiteral("K") << QStringList{QStringLiteral("k")};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringList{};
        QTest::newRow("spaces removed")
            << QStringLiteral("a b c") << QStringList{QStringLiteral("ab"), QStringLiteral("abc")};
    }
    void kochLessonsFromOtherOrders() {
        QFETCH(QString, order);
        QFETCH(QStringList, lessons);
        LessonBook book;
        book.setKochOrder(order);
        for (int n = 1; n <= LessonBook::lessonCount; ++n) {
            QCOMPARE(book.kochLesson(n),
                     n <= lessons.size() ? lessons[n - 1] : QStringLiteral(" "));
        }
    }

    // A 70-character order is cut to 60. Lesson 59 then holds all 60 characters, and lesson 60 is
    // blank.
    void kochOrderHoldsSixtyCharacters() {
        LessonBook book;
        book.setKochOrder(QString(70, QLatin1Char('x')));
        QCOMPARE(book.kochOrder().size(), 60);
        QCOMPARE(book.kochLesson(59).size(), 60);
        QCOMPARE(book.kochLesson(60), QStringLiteral(" "));
    }

    // Stored local lessons are lower-cased with spaces removed. An empty text clears the lesson
    // back to a blank. Text is cut to 55 characters. Number 61 is out of range, so that write is
    // ignored.
    void localLessonsAreStoredWithoutSpacesInLowerCase() {
        LessonBook book;
        book.setLocalLesson(30, QStringLiteral("A B  c"));
        QCOMPARE(book.localLesson(30), QStringLiteral("abc"));
        book.setLocalLesson(30, QString());
        QCOMPARE(book.localLesson(30), QStringLiteral(" "));
        book.setLocalLesson(31, QString(60, QLatin1Char('e')));
        QCOMPARE(book.localLesson(31).size(), 55);
        book.setLocalLesson(61, QStringLiteral("x"));
        QCOMPARE(book.localLesson(61), QStringLiteral(" "));
    }
};

QTEST_GUILESS_MAIN(LessonBookTest)
#include "lessonbooktest.moc"
