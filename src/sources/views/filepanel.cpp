// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/filepanel.h"

#include "base/views/fontsize.h"
#include "ui_filepanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <array>
#include <utility>

namespace kalventor::sources {

// Filters are placed on FileEdit for keys, on its viewport because mouse events arrive there
// rather than at the edit, and on U>A to catch its right click.
FilePanel::FilePanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::FilePanel>()) {
    m_ui->setupUi(this);
    m_ui->FileEdit->installEventFilter(this);
    m_ui->FileEdit->viewport()->installEventFilter(this);
    m_ui->ButtonUtf8Ansi->installEventFilter(this);
    // Only edits made by the user are announced; showFile() sets m_showing around its own change.
    connect(m_ui->FileEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            Q_EMIT boxEdited(boxText());
        }
    });
    connect(m_ui->ButtonHideFile, &QAbstractButton::clicked, this, [this] {
        setTextHidden(!m_hidden);
        Q_EMIT hideClicked();
    });
    connect(m_ui->ButtonUtf8Ansi, &QAbstractButton::clicked, this, &FilePanel::convertClicked);
    connect(m_ui->ButtonDemo, &QAbstractButton::clicked, this, &FilePanel::demoClicked);
    // A right click on any of the three buttons asks for that button's settings window, while a
    // left click toggles it; only the QRH click is announced.
    const std::array<std::pair<QToolButton*, ImpairmentWindow>, 3> impairmentButtons{{
        {m_ui->SpeedButtonNoiseFile, ImpairmentWindow::Noise},
        {m_ui->SpeedButtonQSBFile, ImpairmentWindow::Fading},
        {m_ui->SpeedButtonDriftFile, ImpairmentWindow::Drift},
    }};
    for (const auto& [button, window] : impairmentButtons) {
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::customContextMenuRequested, this,
                [this, which = window] { Q_EMIT impairmentSettingsRequested(which); });
    }
    connect(m_ui->SpeedButtonDriftFile, &QToolButton::clicked, this, &FilePanel::driftToggled);
}

FilePanel::~FilePanel() = default;

// m_showing is true only while the text is replaced, so this change does not reach boxEdited.
void FilePanel::showFile(const QString& path, const QString& text) {
    m_showing = true;
    m_ui->FileEdit->setPlainText(text);
    m_showing = false;
    m_ui->PanelPath->setText(path);
}

QString FilePanel::boxText() const {
    return m_ui->FileEdit->toPlainText();
}

// False for an empty box and whenever the first line is the placeholder, for example
// "MemoFile\nx".
bool FilePanel::holdsFile() const {
    const QString text = boxText();
    return !text.isEmpty() && text.section(u'\n', 0, 0) != QLatin1StringView(placeholder);
}

void FilePanel::select(int start, int length) {
    QTextCursor cursor = m_ui->FileEdit->textCursor();
    // the document's own count: copying a long file's text out for each step costs more
    // than the highlight itself
    const int end = m_ui->FileEdit->document()->characterCount() - 1;
    // While the text is hidden, only the caret moves to start and nothing is selected.
    cursor.setPosition(std::min(start, end));
    if (!m_hidden) {
        cursor.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    }
    m_ui->FileEdit->setTextCursor(cursor);
}

void FilePanel::moveCaretToEnd() {
    m_ui->FileEdit->moveCursor(QTextCursor::End);
}

void FilePanel::setReadOnly(bool readOnly) {
    m_ui->FileEdit->setReadOnly(readOnly);
}

void FilePanel::setTextHidden(bool hidden) {
    m_hidden = hidden;
    QPalette palette = m_ui->FileEdit->palette();
    // The normal colours come from the panel's palette, not the edit's, so showing the text again
    // restores Base even after it was blacked out.
    const QPalette normal = QWidget::palette();
    palette.setColor(QPalette::Base,
                     hidden ? normal.color(QPalette::Text) : normal.color(QPalette::Base));
    m_ui->FileEdit->setPalette(palette);
    m_ui->ButtonHideFile->setText(hidden ? m_showCaption : m_hideCaption);
    m_ui->ButtonDemo->setEnabled(!hidden);
}

void FilePanel::setMaskedByInstructor(bool masked) {
    // Returning early keeps a repeated "not masked" from showing a text that the user hid with
    // Hide.
    if (masked == m_masked) {
        return;
    }
    m_masked = masked;
    m_ui->ButtonHideFile->setEnabled(!masked);
    setTextHidden(masked);
}

void FilePanel::setHideCaptions(const QString& hide, const QString& show) {
    m_hideCaption = hide;
    m_showCaption = show;
    // Applied at once, in keeping with the current hidden state.
    m_ui->ButtonHideFile->setText(m_hidden ? show : hide);
}

void FilePanel::showStatus(const QString& status) {
    m_ui->LabelFileStatus->setText(status);
}

void FilePanel::focusBox() {
    m_ui->FileEdit->setFocus();
}

QPlainTextEdit& FilePanel::box() {
    return *m_ui->FileEdit;
}

bool FilePanel::eventFilter(QObject* watched, QEvent* event) {
    // The press has already placed the caret; the release is passed on unconsumed, and the caret
    // position is reported.
    if (watched == m_ui->FileEdit->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const bool handled = QWidget::eventFilter(watched, event);
        Q_EMIT boxReleased(m_ui->FileEdit->textCursor().position());
        return handled;
    }
    // Only the right-button release is consumed, so a left click still reaches the button and
    // emits clicked.
    if (watched == m_ui->ButtonUtf8Ansi && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Q_EMIT convertRightClicked();
        return true;
    }
    if (watched == m_ui->FileEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Q_EMIT escapePressed();
            return true;
        }
        // Listeners start from used = false; only when a slot sets it to true is the key consumed,
        // otherwise the edit types the space. The answer is read right after the emit, so it
        // relies on the slot being called directly.
        if (key->key() == Qt::Key_Space) {
            bool used = false;
            Q_EMIT spacePressed(used);
            return used;
        }
    }
    return QWidget::eventFilter(watched, event);
}

audio::ImpairmentSwitches FilePanel::impairments() const {
    // Initialized by position, so the values fill the struct's fields in their declared order.
    return {m_ui->SpeedButtonNoiseFile->isChecked(), m_ui->SpeedButtonQSBFile->isChecked(),
            m_ui->SpeedButtonDriftFile->isChecked()};
}

void FilePanel::setImpairments(const audio::ImpairmentSwitches& down) {
    m_ui->SpeedButtonNoiseFile->setChecked(down.noise);
    m_ui->SpeedButtonQSBFile->setChecked(down.fading);
    // setChecked() emits no clicked, so setting the buttons from code does not emit driftToggled.
    m_ui->SpeedButtonDriftFile->setChecked(down.drift);
}

void FilePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
}

void FilePanel::setFadingButtonsFont(int points) {
    // Only the QSB and QRH buttons change size; QRN keeps its font.
    base::setFontPointSize({m_ui->SpeedButtonQSBFile, m_ui->SpeedButtonDriftFile}, points);
}

} // namespace kalventor::sources
