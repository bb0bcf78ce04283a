// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::monitor {

class MonitorDisplay;

/// The signs of the character being keyed (`DecodeBuffer`), their echo on the debug line,
/// and the lookup that turns a finished character into monitor text. Every classifier and
/// the electronic keyer append here; only the gap timer and the adaptive classifier close a
/// character.
class CharacterDecoder : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype debugLineLimit = 100;

    CharacterDecoder(const morse::MorseTable& workingTable, MonitorDisplay& display,
                     QObject* parent = nullptr);

    [[nodiscard]] const std::string& decodeBuffer() const { return m_buffer; }
    [[nodiscard]] char lastSign() const { return m_lastSign; }
    [[nodiscard]] const QString& debugLine() const { return m_debugLine; }
    [[nodiscard]] const QString& debugLabel() const { return m_debugLabel; }
    [[nodiscard]] MonitorDisplay& display() { return m_display; }

    /// Appends a sign ('.', '-', '?' or '!') and makes it the last sign.
    void appendSign(char sign);
    void clearLastSign() { m_lastSign = 0; }
    /// Echoes the last sign to the debug line, if any, and clears it.
    void echoLastSign();
    /// Appends text to the debug line, dropping its oldest characters beyond the limit.
    void appendDebug(QStringView text);
    /// Rewrites the last `count` characters of the debug line.
    void rewriteDebugTail(QStringView text);
    void setDebugLabel(const QString& label) { m_debugLabel = label; }
    void setDecodeBuffer(std::string signs) { m_buffer = std::move(signs); }
    /// Empties the buffer and the last sign (a discard or the end of a character).
    void discard();
    /// Clears the debug line (the monitor's Clear button).
    void clearDebugLine() { m_debugLine.clear(); }

    /// The kids' target word (lower case, no spaces); empty when the check is off.
    void setKidsTarget(const QString& target) { m_kidsTarget = target; }
    /// The error code erases instead of writing.
    void setErrorCodeActive(bool active) { m_errorCodeActive = active; }

    /// Looks `signs` up and writes the character, its name or the signs in brackets at the
    /// monitor's caret; then the caret goes to the end of the text.
    void decodeCharacter(std::string_view signs);
    /// Closes the character in the buffer, if any: decodes it and empties the buffer.
    void closeCharacter();
    /// A word end: one space at the caret.
    void writeWordSpace();

Q_SIGNALS:
    /// The monitor text changed.
    void textChanged();
    /// The error code erased a character: the system warning sound.
    void beepRequested();
    /// The kids' rabbit stops.
    void animationStopRequested();
    /// The kids' target word has just been keyed.
    void wordMatched();

private:
    [[nodiscard]] std::optional<std::uint8_t> lookup(std::string_view signs) const;
    void runWordCheck();

    const morse::MorseTable& m_table;
    MonitorDisplay& m_display;
    std::string m_buffer;
    char m_lastSign = 0;
    QString m_debugLine;
    QString m_debugLabel;
    QString m_kidsTarget;
    bool m_errorCodeActive = false;
};

} // namespace kalventor::monitor
