// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/lessoncaption.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kalventor::training {

/// The two sets of 60 lessons: the user's local lessons (the first 20 built in) and the
/// lessons of a Koch learning order, where lesson k holds the first k + 1 characters of the
/// order; and which of the two is active. A lesson is a string of lower-case characters
/// without spaces; the single space " " marks an empty lesson.
class LessonBook {
public:
    static constexpr int lessonCount = 60;
    static constexpr int builtInCount = 20;
    static constexpr int lessonsPerPage = 20;
    static constexpr int pageCount = 3;
    static constexpr int maxLessonLength = 55;
    static constexpr int maxKochOrderLength = 60;

    /// The text of an empty lesson.
    [[nodiscard]] static QString emptyLesson() { return QStringLiteral(" "); }
    [[nodiscard]] static bool isEmptyLesson(const QString& lesson);
    /// A text as a local lesson holds it: lower case, spaces removed, at most 55
    /// characters; the empty lesson when nothing is left.
    [[nodiscard]] static QString normalizedLesson(const QString& text);
    [[nodiscard]] static QString defaultKochOrder();
    [[nodiscard]] static QString builtInLesson(int number);
    /// The lesson number of list item `index` (0..19) on `page` (1..3).
    [[nodiscard]] static int lessonNumber(int index, int page) {
        return index + lessonsPerPage * page - (lessonsPerPage - 1);
    }

    LessonBook();

    /// Lesson `number` (1..60); an empty lesson for other numbers.
    [[nodiscard]] QString localLesson(int number) const;
    /// Stores a local lesson as normalizedLesson() gives it. Numbers outside 1..60 are
    /// ignored.
    void setLocalLesson(int number, const QString& text);

    [[nodiscard]] const QString& kochOrder() const { return m_kochOrder; }
    /// The Koch order as typed (lower case, at most 60 characters); the Koch lessons follow.
    void setKochOrder(const QString& order);
    [[nodiscard]] QString kochLesson(int number) const;

    [[nodiscard]] LessonSetKind activeSet() const { return m_active; }
    void setActiveSet(LessonSetKind kind) { m_active = kind; }
    /// Lesson `number` of the active set.
    [[nodiscard]] QString lesson(int number) const;
    /// The 20 lessons a list page shows, from the active set; page outside 1..3 gives page 1.
    [[nodiscard]] QStringList pageItems(int page) const;

private:
    void rebuildKochLessons();

    std::array<QString, lessonCount> m_local;
    std::array<QString, lessonCount> m_koch;
    QString m_kochOrder;
    LessonSetKind m_active = LessonSetKind::Local;
};

} // namespace kalventor::training
