// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/lessoncaption.h"

namespace kalventor::training {

LessonCaption LessonCaption::forSet(CharacterSet set) {
    LessonCaption caption;
    // Only the set is stored; the lesson number and kind keep their defaults.
    caption.m_set = set;
    return caption;
}

LessonCaption LessonCaption::forLesson(int number, LessonSetKind kind) {
    LessonCaption caption;
    // A lesson caption always carries the Chosen set along with its number and kind.
    caption.m_set = CharacterSet::Chosen;
    caption.m_lessonNumber = number;
    caption.m_kind = kind;
    return caption;
}

QString LessonCaption::text(const LessonCaptionWords& words, const QString& setCaption) const {
    if (!isLesson()) {
        // An empty setCaption falls back to the English menu caption; either way the accelerator
        // is stripped and a space is put in front, giving " Letters".
        const QString caption = setCaption.isEmpty() ? menuCaption(m_set) : setCaption;
        return QLatin1Char(' ') + withoutAccelerator(caption);
    }
    // The Koch mark is fixed English, while the local mark uses the translated word. Example:
    // lesson 12 with words "Lesson" and "local" gives " Lesson #12 (local)".
    const QString mark = m_kind == LessonSetKind::Koch
                             ? QStringLiteral(" (Koch)")
                             : QStringLiteral(" (") + words.local + QLatin1Char(')');
    return QLatin1Char(' ') + words.lesson + QStringLiteral(" #") +
           QString::number(m_lessonNumber) + mark;
}

} // namespace kalventor::training
