// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/characterset.h"

#include <QCoreApplication>
#include <QString>

namespace kalventor::training {

/// Which of the two lesson sets a lesson comes from.
enum class LessonSetKind { Local, Koch };

/// The words of a lesson caption, in the language installed when they are built.
struct LessonCaptionWords {
    QString lesson = QCoreApplication::translate("LocalizedTexts", "Lesson");
    QString local = QCoreApplication::translate("LocalizedTexts", "local");
};

/// The name of the active character set as the quiz panel, the random panel and the quiz
/// report show it: a set's menu caption, or a numbered lesson of the local or Koch set.
class LessonCaption {
public:
    LessonCaption() = default;
    [[nodiscard]] static LessonCaption forSet(CharacterSet set);
    [[nodiscard]] static LessonCaption forLesson(int number, LessonSetKind kind);

    [[nodiscard]] bool isLesson() const { return m_lessonNumber > 0; }
    [[nodiscard]] CharacterSet set() const { return m_set; }
    [[nodiscard]] int lessonNumber() const { return m_lessonNumber; }
    [[nodiscard]] LessonSetKind kind() const { return m_kind; }

    /// " Letters", " Lesson #25 (Koch)", " Lesson #3 (local)": always one leading space.
    /// `setCaption` replaces the English menu caption of a set when given.
    [[nodiscard]] QString text(const LessonCaptionWords& words = {},
                               const QString& setCaption = {}) const;

    bool operator==(const LessonCaption&) const = default;

private:
    CharacterSet m_set = CharacterSet::All;
    int m_lessonNumber = 0;
    LessonSetKind m_kind = LessonSetKind::Local;
};

} // namespace kalventor::training
