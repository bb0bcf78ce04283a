// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/localdefinitions.h"

#include "morse/ansicodec.h"
#include "morse/morsetable.h"
#include "training/randompool.h"

#include <algorithm>

namespace kalventor::training {

namespace {

constexpr qsizetype codeStart = 4;

std::optional<std::uint8_t> byteOf(QChar c) {
    // A null character has no byte, so it never passes as a local character or a key.
    if (c.isNull() || !morse::ansi::isRepresentable(c.unicode())) {
        return std::nullopt;
    }
    return morse::ansi::fromUnicode(c.unicode());
}

QChar charOf(std::uint8_t byte) {
    return QChar(static_cast<char16_t>(morse::ansi::toUnicode(byte)));
}

std::string bytesOf(const QString& text) {
    // Converts through UTF-8 into code-page bytes; textOf reverses it.
    return morse::ansi::fromUtf8(text.toUtf8().toStdString());
}

QString textOf(std::string_view bytes) {
    return QString::fromStdString(morse::ansi::toUtf8(bytes));
}

/// The character and its other case, when the code page holds both.
QList<std::uint8_t> bothCases(QChar c) {
    QList<std::uint8_t> bytes;
    // Duplicates are dropped: 'a' gives the bytes of 'a' and 'A', and a digit gives one byte.
    // Forms outside the code page are skipped.
    for (const QChar form : {c, c.toLower(), c.toUpper()}) {
        const auto byte = byteOf(form);
        if (byte && !bytes.contains(*byte)) {
            bytes.append(*byte);
        }
    }
    return bytes;
}

QString rowOf(QChar c, const QString& code, const QString& comment) {
    // When the row is too long, maxRowLength cuts the comment.
    return (QStringLiteral(" ") + c + QStringLiteral("  ") + code + QStringLiteral("  ") + comment)
        .left(LocalDefinitions::maxRowLength);
}

} // namespace

LocalDefinitions::LocalDefinitions(morse::MorseTable& workingTable, RandomPool& pool,
                                   QObject* parent)
    : QObject(parent), m_table(workingTable), m_pool(pool) {}

LocalDefinitions::~LocalDefinitions() = default;

bool LocalDefinitions::isBuiltInCharacter(QChar c) {
    const auto byte = byteOf(c.toLower());
    if (!byte) {
        return false;
    }
    // A default RandomPool holds the built-in characters before localStart. The lower-case byte is
    // compared, so 'A' counts as 'a'.
    const RandomPool standard;
    for (int i = 0; i < RandomPool::localStart; ++i) {
        if (standard.entry(i) == *byte) {
            return true;
        }
    }
    return false;
}

bool LocalDefinitions::hasStandardCode(QChar c) {
    const auto byte = byteOf(c);
    // Checks c itself, without lower-casing it.
    return byte && !morse::MorseTable::standardTable().code(*byte).empty();
}

bool LocalDefinitions::isCode(const QString& code) {
    // The empty string is not a code.
    return !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar sign) {
        return sign == QLatin1Char('.') || sign == QLatin1Char('-');
    });
}

QList<LocalDefinitions::RefusedRow> LocalDefinitions::load(const QStringList& rows,
                                                           const QList<ShortcutText>& shortcuts) {
    // Standard codes come back first, so characters absent from the new rows lose their local
    // codes.
    for (const Local& local : std::as_const(m_locals)) {
        restoreCode(local.character);
    }
    m_locals.clear();
    m_shortcuts = {};
    QList<RefusedRow> refused;
    for (const QString& row : rows) {
        if (const auto fault = loadRow(row)) {
            // Rows are taken in order, so a duplicate is refused and the first one kept.
            refused.append({row, *fault});
        }
    }
    // The pool is written once, after all rows.
    writePool();
    int slot = 0;
    for (const auto& [key, text] : shortcuts) {
        const auto byte = byteOf(key);
        // Shortcuts fill slots from 0 in order. A key outside the code page is skipped without
        // using a slot, and any beyond slotCount are dropped.
        if (!byte || slot >= morse::ShortcutTable::slotCount) {
            continue;
        }
        m_shortcuts.setSlot(slot++, *byte, bytesOf(text));
    }
    Q_EMIT changed();
    return refused;
}

std::optional<LocalDefinitions::RowFault> LocalDefinitions::loadRow(const QString& value) {
    // The shape is checked on the uncut value and needs at least five characters; the row is cut
    // to maxRowLength only afterwards.
    if (value.size() <= codeStart || value.at(2) != QLatin1Char(' ') ||
        value.at(3) != QLatin1Char(' ')) {
        return RowFault::Damaged;
    }
    const QString row = value.left(maxRowLength);
    const QChar c = row.at(1);
    const qsizetype codeEnd = row.indexOf(QLatin1Char(' '), codeStart);
    const QString code = row.mid(codeStart, codeEnd < 0 ? -1 : codeEnd - codeStart);
    // The order of checks decides the fault. A damaged row reports Damaged even when the list is
    // full, and Full comes only after the length check.
    if (!byteOf(c) || c.isSpace() || isBuiltInCharacter(c) || localIndexOf(c) || !isCode(code)) {
        return RowFault::Damaged;
    }
    if (code.size() > maxCodeLength) {
        return RowFault::TooLong;
    }
    if (localCount() >= maxLocalCount) {
        return RowFault::Full;
    }
    writeCode(c, code.toStdString());
    m_locals.append({c, row});
    return std::nullopt;
}

QStringList LocalDefinitions::rows() const {
    QStringList all;
    for (const Local& local : m_locals) {
        all.append(local.row);
    }
    return all;
}

std::optional<int> LocalDefinitions::localIndexOf(QChar c) const {
    for (int i = 0; i < localCount(); ++i) {
        // The match ignores case, so 'A' finds a local 'a'.
        if (m_locals.at(i).character.toLower() == c.toLower()) {
            return i;
        }
    }
    return std::nullopt;
}

QString LocalDefinitions::codeOf(int index) const {
    const auto byte = byteOf(m_locals.at(index).character);
    // Read from the working table, not parsed from the row.
    return byte ? QString::fromStdString(m_table.code(*byte)) : QString();
}

QString LocalDefinitions::commentOf(int index) const {
    // the row is " c  code  comment": the comment starts two spaces after the code
    return m_locals.at(index).row.mid(codeOf(index).size() + 6);
}

LocalDefinitions::Change LocalDefinitions::createLocal(QChar c, const QString& code,
                                                       const QString& comment) {
    // Full is checked before the character and code, so a full list reports Full even for bad
    // input.
    if (localCount() >= maxLocalCount) {
        return Change::Full;
    }
    if (!byteOf(c) || !isCode(code)) {
        return Change::Unknown;
    }
    if (code.size() > maxCodeLength) {
        return Change::TooLong;
    }
    // Table, then row, then pool, so the pool sees the new entry.
    writeCode(c, code.toStdString());
    m_locals.append({c, rowOf(c, code, comment)});
    writePool();
    Q_EMIT changed();
    return Change::Done;
}

LocalDefinitions::Change LocalDefinitions::modifyLocal(int index, const QString& code,
                                                       const QString& comment) {
    if (index < 0 || index >= localCount() || !isCode(code)) {
        return Change::Unknown;
    }
    if (code.size() > maxCodeLength) {
        return Change::TooLong;
    }
    // The character is unchanged, so the pool needs no rewrite.
    Local& local = m_locals[index];
    writeCode(local.character, code.toStdString());
    local.row = rowOf(local.character, code, comment);
    Q_EMIT changed();
    return Change::Done;
}

void LocalDefinitions::deleteLocal(int index) {
    if (index < 0 || index >= localCount()) {
        return;
    }
    // The standard code comes back for both cases before the entry goes; later indices shift down
    // by one.
    restoreCode(m_locals.at(index).character);
    m_locals.removeAt(index);
    writePool();
    Q_EMIT changed();
}

void LocalDefinitions::writeCode(QChar c, const std::string& code) {
    for (const std::uint8_t byte : bothCases(c)) {
        m_table.setCode(byte, code);
    }
}

void LocalDefinitions::restoreCode(QChar c) {
    for (const std::uint8_t byte : bothCases(c)) {
        // A character with no standard code gets the standard table's empty code.
        m_table.setCode(byte, morse::MorseTable::standardTable().code(byte));
    }
}

void LocalDefinitions::writePool() {
    std::string codes;
    for (const Local& local : m_locals) {
        const QChar lower = local.character.toLower();
        // Uses the lower-case byte when representable, else the character's own. The dereference
        // holds because loadRow and createLocal admit only characters that byteOf accepts.
        codes.push_back(static_cast<char>(byteOf(lower).value_or(*byteOf(local.character))));
    }
    m_pool.setLocalCharacters(codes);
}

QList<ShortcutText> LocalDefinitions::shortcuts() const {
    QList<ShortcutText> all;
    for (int i = 0; i < morse::ShortcutTable::slotCount; ++i) {
        const auto& slot = m_shortcuts.slot(i);
        // Slots whose key is 0 are left out, so the list is packed in slot order.
        if (slot.key != 0) {
            all.append({charOf(slot.key), textOf(slot.text)});
        }
    }
    return all;
}

std::optional<QString> LocalDefinitions::shortcutText(QChar key) const {
    const auto byte = byteOf(key);
    // A key outside the code page has no shortcut.
    const auto text = byte ? m_shortcuts.textOf(*byte) : std::nullopt;
    return text ? std::optional<QString>(textOf(*text)) : std::nullopt;
}

LocalDefinitions::Change LocalDefinitions::createShortcut(QChar key, const QString& text) {
    const auto byte = byteOf(key);
    if (!byte) {
        return Change::Unknown;
    }
    const auto slot = m_shortcuts.firstFree();
    if (!slot) {
        return Change::Full;
    }
    m_shortcuts.setSlot(*slot, *byte, bytesOf(text));
    Q_EMIT changed();
    return Change::Done;
}

LocalDefinitions::Change LocalDefinitions::modifyShortcut(QChar key, const QString& text) {
    const auto byte = byteOf(key);
    bool found = false;
    // Every slot holding the key is rewritten; when none is found, nothing is emitted.
    for (int i = 0; byte && i < morse::ShortcutTable::slotCount; ++i) {
        if (m_shortcuts.slot(i).key == *byte) {
            m_shortcuts.setSlot(i, *byte, bytesOf(text));
            found = true;
        }
    }
    if (!found) {
        return Change::Unknown;
    }
    Q_EMIT changed();
    return Change::Done;
}

void LocalDefinitions::deleteShortcut(QChar key) {
    const auto byte = byteOf(key);
    for (int i = 0; byte && i < morse::ShortcutTable::slotCount; ++i) {
        if (m_shortcuts.slot(i).key == *byte) {
            m_shortcuts.clearSlot(i);
        }
    }
    // Emitted even when no slot held the key.
    Q_EMIT changed();
}

QStringList LocalDefinitions::shortcutLines() const {
    QStringList lines;
    for (const auto& [key, text] : shortcuts()) {
        lines.append(QStringLiteral(" ") + key + QStringLiteral(" = ") + text);
    }
    // Padded with single-space lines, so there are at least slotCount lines.
    while (lines.size() < morse::ShortcutTable::slotCount) {
        lines.append(QStringLiteral(" "));
    }
    return lines;
}

} // namespace kalventor::training
