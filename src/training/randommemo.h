// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QString>

namespace kalventor::training {

/// The text of the random panel's box (MemoRandom): every character of a series is
/// appended as it is sent, in upper or lower case; the user may edit it between series.
/// It also holds whether the text is hidden and in which case it is shown. Lines are
/// separated by "\n".
class RandomMemo : public QObject {
    Q_OBJECT
public:
    explicit RandomMemo(QObject* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text; }
    /// The user edited the box.
    void setText(const QString& text);
    void clear();

    /// Appends one character in the case shown.
    void appendCharacter(QChar c);
    /// Adds a line break unless the last line is empty.
    void startNewLineIfNeeded();
    [[nodiscard]] QString lastLine() const;
    /// Nothing to clear, save or replay: the first line is empty and there is no other.
    [[nodiscard]] bool isBlank() const;

    /// The text a replay sends: `selection` with its line breaks as spaces, or, without a
    /// selection, the last line (at most 1000 characters); trimmed. Empty when blank.
    [[nodiscard]] QString replaySource(const QString& selection = {}) const;

    [[nodiscard]] bool lowercase() const { return m_lowercase; }
    /// Lower-case display on or off; with `convertText` the text already shown follows.
    void setLowercase(bool on, bool convertText);

    [[nodiscard]] bool hidden() const { return m_hidden; }
    /// ButtonHide: hides a shown text, shows a hidden one.
    void ButtonHideClick();
    /// Play with "Always hide when playing" checked.
    void hideText();
    /// The instructor's "Masked random": the text is hidden and cannot be shown until the
    /// restriction is lifted.
    void setMaskedByInstructor(bool masked);
    [[nodiscard]] bool hideButtonEnabled() const { return !m_masked; }

Q_SIGNALS:
    void textAppended(const QString& piece);
    /// The whole text changed (cleared, case switched).
    void textReplaced(const QString& text);
    void hiddenChanged(bool hidden);
    void lowercaseChanged(bool lowercase);
    void hideButtonEnabledChanged(bool enabled);

private:
    void append(const QString& piece);
    void setHidden(bool hidden);
    [[nodiscard]] QChar shownCase(QChar c) const;

    QString m_text;
    bool m_lowercase = false;
    bool m_hidden = false;
    bool m_masked = false;
};

} // namespace kalventor::training
