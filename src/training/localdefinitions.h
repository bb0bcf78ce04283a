// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/keyingschedule.h"
#include "morse/shortcuttable.h"

#include <QChar>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::training {

class RandomPool;

/// A shortcut as the user writes it: its key and the text it stands for.
using ShortcutText = std::pair<QChar, QString>;

/// The user's own additions to the character table: up to 26 local characters (a national
/// letter with a code of its own, written into the working table for both cases and into the
/// random pool's local region) and 26 shortcuts (a key without a code that stands for a text).
/// Each local character is kept as its alphabet-list row " c  code  comment", which is also
/// its settings line.
class LocalDefinitions : public QObject {
    Q_OBJECT
public:
    static constexpr int maxLocalCount = 26;
    /// A longer code could not be keyed: the transmit schedule holds this many elements.
    static constexpr int maxCodeLength = audio::KeyingSchedule::maxElements;
    static constexpr qsizetype maxRowLength = 40;

    /// Why a remembered local character was not loaded.
    enum class RowFault {
        Damaged, ///< not " c  code  comment", or a character that cannot be one
        TooLong, ///< a code with more elements than a character can be played with
        Full,    ///< after the 26th
    };
    struct RefusedRow {
        QString row;
        RowFault fault;
    };

    /// The outcome of a change asked by the user.
    enum class Change { Done, Full, TooLong, Unknown };

    LocalDefinitions(morse::MorseTable& workingTable, RandomPool& pool, QObject* parent = nullptr);
    ~LocalDefinitions() override;

    /// Loads the remembered rows and shortcuts in their order; returns the rows left out.
    QList<RefusedRow> load(const QStringList& rows, const QList<ShortcutText>& shortcuts);

    // local characters
    [[nodiscard]] int localCount() const { return static_cast<int>(m_locals.size()); }
    [[nodiscard]] QStringList rows() const;
    /// The slot (0-based) of a local character, either case.
    [[nodiscard]] std::optional<int> localIndexOf(QChar c) const;
    [[nodiscard]] QString codeOf(int index) const;
    [[nodiscard]] QString commentOf(int index) const;
    Change createLocal(QChar c, const QString& code, const QString& comment);
    Change modifyLocal(int index, const QString& code, const QString& comment);
    void deleteLocal(int index);

    // shortcuts
    [[nodiscard]] const morse::ShortcutTable& shortcutTable() const { return m_shortcuts; }
    [[nodiscard]] QList<ShortcutText> shortcuts() const;
    [[nodiscard]] std::optional<QString> shortcutText(QChar key) const;
    [[nodiscard]] bool shortcutsFull() const { return !m_shortcuts.firstFree().has_value(); }
    Change createShortcut(QChar key, const QString& text);
    Change modifyShortcut(QChar key, const QString& text);
    void deleteShortcut(QChar key);
    /// The 26 shortcut lines of the alphabet list: " k = text" per defined slot, then " ".
    [[nodiscard]] QStringList shortcutLines() const;

    /// One of the characters every set draws from (letters, figures, stops).
    [[nodiscard]] static bool isBuiltInCharacter(QChar c);
    [[nodiscard]] static bool hasStandardCode(QChar c);
    [[nodiscard]] static bool isCode(const QString& code);

Q_SIGNALS:
    /// A local character or a shortcut was added, changed or removed.
    void changed();

private:
    struct Local {
        QChar character;
        QString row;
    };

    std::optional<RowFault> loadRow(const QString& row);
    void writeCode(QChar c, const std::string& code);
    void restoreCode(QChar c);
    void writePool();

    morse::MorseTable& m_table;
    RandomPool& m_pool;
    QList<Local> m_locals;
    morse::ShortcutTable m_shortcuts;
};

} // namespace kalventor::training
