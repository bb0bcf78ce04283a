// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/referencelistwiring.h"

#include "audio/playbackengine.h"
#include "base/views/fontsize.h"
#include "morse/ansicodec.h"
#include "shell/mainwindow.h"
#include "training/localdefinitions.h"
#include "training/referencelists.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace kalventor::app {

namespace {

namespace lists = training::referencelists;

// the rows a click with another button opens the local-character or shortcut panel from
constexpr int firstLocalPanelRow = 96;
constexpr int lastLocalPanelRow = 122;
constexpr int lastShortcutRow = 153;

QListWidget* listOf(const shell::WindowParts& parts, shell::ModeChoice mode) {
    switch (mode) {
    case shell::ModeChoice::CodeQ:
        return parts.lists.codeQ;
    case shell::ModeChoice::Abbreviations:
        return parts.lists.abbreviations;
    default:
        return parts.lists.alphabet;
    }
}

} // namespace

ReferenceListWiring::ReferenceListWiring(Context context, shell::ModeChoice mode,
                                         const training::LocalDefinitions* definitions,
                                         PanelOpeners openers, QObject* parent)
    : QObject(parent), m_context(context), m_mode(mode), m_definitions(definitions),
      m_openers(std::move(openers)), m_list(listOf(context.form.parts(), mode)) {
    if (m_mode != shell::ModeChoice::CodeQ) {
        m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    if (m_definitions != nullptr) {
        connect(m_definitions, &training::LocalDefinitions::changed, this,
                &ReferenceListWiring::showLines);
    }
    for (const auto signal :
         {&audio::PlaybackEngine::playbackFinished, &audio::PlaybackEngine::stopped}) {
        connect(&m_context.engine, signal, this, [this] { m_context.arbiter.release(holder()); });
    }
}

void ReferenceListWiring::applySettings(const Settings& settings) {
    (void)settings; // the lines follow the language the window was given
    showLines();
}

void ReferenceListWiring::languageChanged() {
    showLines();
}

void ReferenceListWiring::showLines() {
    const auto texts = training::ReferenceListTexts::translated();
    QStringList lines;
    switch (m_mode) {
    case shell::ModeChoice::CodeQ:
        lines = texts.qCodes;
        break;
    case shell::ModeChoice::Abbreviations:
        lines = texts.abbreviations;
        break;
    default:
        lines = lists::alphabetLines(
            texts, m_definitions != nullptr ? m_definitions->rows() : QStringList(),
            m_definitions != nullptr ? m_definitions->shortcutLines() : QStringList());
        break;
    }
    const int row = m_list->currentRow();
    m_list->clear();
    m_list->addItems(lines);
    m_list->setCurrentRow(row);
}

PlaybackHolder ReferenceListWiring::holder() const {
    switch (m_mode) {
    case shell::ModeChoice::CodeQ:
        return PlaybackHolder::QCodeEntry;
    case shell::ModeChoice::Abbreviations:
        return PlaybackHolder::AbbreviationEntry;
    default:
        return PlaybackHolder::AlphabetEntry;
    }
}

QString ReferenceListWiring::entryOf(int row) const {
    const QListWidgetItem* item = m_list->item(row);
    if (item == nullptr) {
        return {};
    }
    switch (m_mode) {
    case shell::ModeChoice::CodeQ:
        return lists::qCodeEntry(item->text());
    case shell::ModeChoice::Abbreviations:
        return lists::abbreviationEntry(item->text());
    default:
        return lists::alphabetEntry(item->text(), row);
    }
}

void ReferenceListWiring::playLine(int row) {
    const QString text = entryOf(row);
    if (text.isEmpty()) {
        return;
    }
    // several clicks queue their entries one after the other
    m_context.engine.enqueue(morse::ansi::fromUtf8(text.toUtf8().toStdString()));
    m_context.arbiter.take(holder());
    m_context.engine.startTransmission();
}

void ReferenceListWiring::openPanelOf(int row) {
    const QListWidgetItem* item = m_list->item(row);
    const QString line = item != nullptr ? item->text() : QString();
    const QChar preset = line.size() >= 2 && line.at(1) != QLatin1Char(' ') ? line.at(1) : QChar();
    if (row >= firstLocalPanelRow && row <= lastLocalPanelRow && m_openers.localCharacter) {
        m_openers.localCharacter(preset);
    } else if (row >= lists::firstShortcutLine && row <= lastShortcutRow && m_openers.shortcut) {
        m_openers.shortcut(preset);
    }
}

bool ReferenceListWiring::eventFilter(QObject* watched, QEvent* event) {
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
        const int row = m_list->row(m_list->itemAt(mouse->position().toPoint()));
        if (row >= 0 && row == m_list->currentRow()) {
            if (mouse->button() == Qt::LeftButton) {
                playLine(row);
            } else if (m_mode == shell::ModeChoice::Alphabet) {
                openPanelOf(row);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReferenceListWiring::enlarged(const shell::ZoomStep& step, bool atStart) {
    (void)atStart;
    // only the alphabet's list has a size of its own; at 100 % it is back to its first font
    if (m_mode != shell::ModeChoice::Alphabet || step.alphabetFont == 0) {
        return;
    }
    base::setFontPointSize({m_list}, step.alphabetFont);
}

} // namespace kalventor::app
