// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessonbook.h"

#include <algorithm>
#include <string_view>

namespace kalventor::training {

namespace {

// Lessons 1..20 in order; builtInLesson() gives the empty lesson for 21..60.
constexpr std::array<std::string_view, LessonBook::builtInCount> builtInLessons = {
    "endx0",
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
    "abcdefghijklmnopqrstuvwxyz0123456789+=?/'-,.",
};

constexpr std::string_view kochDefault = "kmrsuaptlowi.njef0y,vg5/q9zh38b?427c1d6x=+>";

bool validNumber(int number) {
    return number >= 1 && number <= LessonBook::lessonCount;
}
// Maps lesson numbers 1..60 to array slots 0..59; callers check validNumber() first.
std::size_t slot(int number) {
    return static_cast<std::size_t>(number - 1);
}

QString withoutSpaces(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

} // namespace

bool LessonBook::isEmptyLesson(const QString& lesson) {
    // Any text starting with a space counts as empty, not just " " itself.
    return lesson.isEmpty() || lesson.startsWith(QLatin1Char(' '));
}

QString LessonBook::defaultKochOrder() {
    return QString::fromLatin1(kochDefault.data(), static_cast<qsizetype>(kochDefault.size()));
}

QString LessonBook::builtInLesson(int number) {
    if (number < 1 || number > builtInCount) {
        return emptyLesson();
    }
    const std::string_view text = builtInLessons[slot(number)];
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

LessonBook::LessonBook() {
    // Local lessons 21..60 start empty, because builtInLesson() returns the empty lesson for them.
    for (int number = 1; number <= lessonCount; ++number) {
        m_local[slot(number)] = builtInLesson(number);
    }
    setKochOrder(defaultKochOrder());
}

QString LessonBook::localLesson(int number) const {
    return validNumber(number) ? m_local[slot(number)] : emptyLesson();
}

QString LessonBook::normalizedLesson(const QString& text) {
    // Spaces are removed before the cut, so up to 55 non-space characters survive: "Ab C" gives
    // "abc", and "   " becomes "" and then the empty lesson " ".
    const QString lesson = withoutSpaces(text).toLower().left(maxLessonLength);
    return lesson.isEmpty() ? emptyLesson() : lesson;
}

void LessonBook::setLocalLesson(int number, const QString& text) {
    if (validNumber(number)) {
        m_local[slot(number)] = normalizedLesson(text);
    }
}

void LessonBook::setKochOrder(const QString& order) {
    // The stored order keeps its spaces, and they count toward the 60-character cut; they are
    // removed only when the lessons are built.
    m_kochOrder = order.toLower().left(maxKochOrderLength);
    rebuildKochLessons();
}

void LessonBook::rebuildKochLessons() {
    // Every lesson is emptied first, so a shorter order leaves no stale lessons beyond its end.
    m_koch.fill(emptyLesson());
    const QString order = withoutSpaces(m_kochOrder);
    const auto length = static_cast<int>(order.size());
    if (length == 0) {
        return;
    }
    // lesson k adds the (k + 1)th character; a single character makes one lesson of itself
    const int lessons = length == 1 ? 1 : std::min(length - 1, lessonCount);
    for (int number = 1; number <= lessons; ++number) {
        m_koch[slot(number)] = order.left(number + 1);
    }
}

QString LessonBook::kochLesson(int number) const {
    return validNumber(number) ? m_koch[slot(number)] : emptyLesson();
}

QString LessonBook::lesson(int number) const {
    return m_active == LessonSetKind::Koch ? kochLesson(number) : localLesson(number);
}

QStringList LessonBook::pageItems(int page) const {
    // A page outside 1..3 falls back to page 1 rather than failing.
    if (page < 1 || page > pageCount) {
        page = 1;
    }
    QStringList items;
    for (int index = 0; index < lessonsPerPage; ++index) {
        // Example: index 0 on page 2 gives 0 + 40 - 19 = 21, and index 19 on page 3 gives 60.
        items.append(lesson(lessonNumber(index, page)));
    }
    return items;
}

} // namespace kalventor::training
