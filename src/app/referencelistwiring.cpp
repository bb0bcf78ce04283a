// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/referencelistwiring.h"

#include "audio/playbackengine.h"
#include "base/views/fontsize.h"
#include "morse/ansicodec.h"
#include "shell/windowparts.h"
#include "training/localdefinitions.h"
#include "training/referencelists.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <array>

namespace kalventor::app {

namespace {

namespace lists = training::referencelists;

// the rows a click with another button opens the local-character or shortcut panel from
constexpr int firstLocalPanelRow = 96;
// openPanelOf checks the local-character range first, so a row in both ranges opens the
// local-character panel.
constexpr int lastLocalPanelRow = 122;
constexpr int lastShortcutRow = 153;

// Without local definitions the alphabet has no local rows and no shortcut lines.
QStringList alphabetLines(const training::ReferenceListTexts& texts,
                          const training::LocalDefinitions* definitions) {
    return definitions != nullptr
               ? lists::alphabetLines(texts, definitions->rows(), definitions->shortcutLines())
               : lists::alphabetLines(texts, {}, {});
}

} // namespace

/// What sets one list apart from the two others.
struct ReferenceListWiring::ListKind {
    shell::ModeChoice mode;
    // Picks which list of the window's reference list parts this kind drives.
    QListWidget* shell::ReferenceListParts::*list;
    QStringList (*lines)(const training::ReferenceListTexts& texts,
                         const training::LocalDefinitions* definitions);
    /// What a click on `line`, the list's line `row`, plays.
    QString (*entry)(const QString& line, int row);
    // Taken from the arbiter while one of this list's entries plays; released when the engine
    // finishes or stops.
    PlaybackHolder holder;
    /// the Q codes keep the window's font; the two others line their columns up
    bool fixedPitch;
};

// Looks the mode up in a fixed table of three kinds; a mode not in it falls back to the first, the
// alphabet.
const ReferenceListWiring::ListKind& ReferenceListWiring::kindOf(shell::ModeChoice mode) {
    static constexpr std::array<ListKind, 3> kinds{{
        {shell::ModeChoice::Alphabet, &shell::ReferenceListParts::alphabet, alphabetLines,
         lists::alphabetEntry, PlaybackHolder::AlphabetEntry, true},
        {shell::ModeChoice::CodeQ, &shell::ReferenceListParts::codeQ,
         [](const training::ReferenceListTexts& texts, const training::LocalDefinitions*) {
             // The Q code lines come straight from the translated texts; local definitions play no
             // part.
             return texts.qCodes;
         },
         [](const QString& line, int) { return lists::qCodeEntry(line); },
         PlaybackHolder::QCodeEntry, false},
        {shell::ModeChoice::Abbreviations, &shell::ReferenceListParts::abbreviations,
         [](const training::ReferenceListTexts& texts, const training::LocalDefinitions*) {
             return texts.abbreviations;
         },
         [](const QString& line, int) { return lists::abbreviationEntry(line); },
         PlaybackHolder::AbbreviationEntry, true},
    }};
    const auto* found = std::find_if(kinds.begin(), kinds.end(),
                                     [mode](const ListKind& kind) { return kind.mode == mode; });
    return found != kinds.end() ? *found : kinds.front();
}

ReferenceListWiring::ReferenceListWiring(const FeatureContext& context, shell::ModeChoice mode,
                                         const training::LocalDefinitions* definitions,
                                         PanelOpeners openers, QObject* parent)
    : QObject(parent), m_context(context), m_kind(kindOf(mode)), m_definitions(definitions),
      m_openers(std::move(openers)), m_list(context.parts.lists.*m_kind.list) {
    if (m_kind.fixedPitch) {
        m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    // Keys reach the list itself, while mouse releases reach its viewport, so both are filtered.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // Only with definitions do changes to the local characters rebuild the lines.
    if (m_definitions != nullptr) {
        connect(m_definitions, &training::LocalDefinitions::changed, this,
                &ReferenceListWiring::showLines);
    }
    // Either way a playback ends, this kind's holder is released.
    for (const auto signal :
         {&audio::PlaybackEngine::playbackFinished, &audio::PlaybackEngine::stopped}) {
        connect(&m_context.engine, signal, this,
                [this] { m_context.arbiter.release(m_kind.holder); });
    }
}

std::optional<shell::ModeChoice> ReferenceListWiring::mode() const {
    return m_kind.mode;
}

void ReferenceListWiring::applySettings(const Settings& settings) {
    (void)settings; // the lines follow the language the window was given
    showLines();
}

void ReferenceListWiring::languageChanged() {
    showLines();
}

// The current row is kept across the rebuild, so the same line stays current after a language or
// definitions change.
void ReferenceListWiring::showLines() {
    const QStringList lines =
        m_kind.lines(training::ReferenceListTexts::translated(), m_definitions);
    const int row = m_list->currentRow();
    m_list->clear();
    m_list->addItems(lines);
    m_list->setCurrentRow(row);
}

// A row without an item gives an empty entry, which playLine ignores.
QString ReferenceListWiring::entryOf(int row) const {
    const QListWidgetItem* item = m_list->item(row);
    return item != nullptr ? m_kind.entry(item->text(), row) : QString();
}

void ReferenceListWiring::playLine(int row) {
    const QString text = entryOf(row);
    if (text.isEmpty()) {
        return;
    }
    // several clicks queue their entries one after the other
    m_context.engine.enqueue(morse::ansi::fromUtf8(text.toUtf8().toStdString()));
    m_context.arbiter.take(m_kind.holder);
    m_context.engine.startTransmission();
}

void ReferenceListWiring::openPanelOf(int row) {
    const QListWidgetItem* item = m_list->item(row);
    const QString line = item != nullptr ? item->text() : QString();
    // The line's second character, or a null QChar when the line is shorter than two or that
    // character is a space. For example, "1Z ..." passes 'Z', "1 Z" passes a null QChar.
    const QChar preset = line.size() >= 2 && line.at(1) != QLatin1Char(' ') ? line.at(1) : QChar();
    if (row >= firstLocalPanelRow && row <= lastLocalPanelRow && m_openers.localCharacter) {
        m_openers.localCharacter(preset);
    } else if (row >= lists::firstShortcutLine && row <= lastShortcutRow && m_openers.shortcut) {
        m_openers.shortcut(preset);
    }
}

bool ReferenceListWiring::eventFilter(QObject* watched, QEvent* event) {
    // Enter or Return plays the current line only when it is also selected, and the key is then
    // consumed; other keys go on to the list.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            m_list->currentItem() != nullptr && m_list->currentItem()->isSelected()) {
            playLine(m_list->currentRow());
            return true;
        }
    }
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release below the last line finds no item and gives row -1, which is ignored.
        const int row = m_list->row(m_list->itemAt(mouse->position().toPoint()));
        // A release acts only on the current line.
        if (row >= 0 && row == m_list->currentRow()) {
            if (mouse->button() == Qt::LeftButton) {
                playLine(row);
            } else if (m_kind.mode == shell::ModeChoice::Alphabet) {
                openPanelOf(row);
            }
        }
    }
    // Mouse releases are never consumed, so the list still handles them itself.
    return QObject::eventFilter(watched, event);
}

void ReferenceListWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    // only the alphabet's list has a size of its own; at 100 % it is back to its first font
    if (m_kind.mode != shell::ModeChoice::Alphabet || step.alphabetFont == 0) {
        return;
    }
    base::setFontPointSize({m_list}, step.alphabetFont);
}

} // namespace kalventor::app
