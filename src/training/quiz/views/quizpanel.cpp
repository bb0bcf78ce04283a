// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/views/quizpanel.h"

#include "training/quiz/answerdelays.h"
#include "ui_quizpanel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace kalventor::training {

namespace {

// The drawing coordinates in facePicture assume this 64-pixel square.
constexpr int faceSize = 64;

/// A round face: `mouth` bends up for a smile, down for a frown, 0 for a straight line.
QPixmap facePicture(const QColor& colour, int mouth) {
    QPixmap picture(faceSize, faceSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(colour);
    // The face is inset 4 px so that the 2 px pen stays inside the pixmap.
    painter.drawEllipse(4, 4, faceSize - 8, faceSize - 8);
    painter.setBrush(Qt::black);
    painter.drawEllipse(20, 22, 6, 6);
    painter.drawEllipse(38, 22, 6, 6);
    painter.setBrush(Qt::NoBrush);
    constexpr int mouthY = 42;
    QPainterPath path(QPointF(20, mouthY));
    // Qt's y axis points down, so a positive `mouth` lowers the control point below the mouth's
    // ends and the curve sags into a smile: with 10 the control point is at y 52, and with -10 it
    // is at y 32, giving a frown.
    path.quadTo(QPointF(32, mouthY + mouth), QPointF(44, mouthY));
    painter.drawPath(path);
    return picture;
}

// A plain black square that is raised above the faces to cover them.
QPixmap blackCover() {
    QPixmap picture(faceSize, faceSize);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

QuizPanel::QuizPanel(QuizSession& quiz, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::QuizPanel>()), m_quiz(quiz) {
    m_ui->setupUi(this);
    constexpr int smile = 10;
    m_ui->Visage0->setPixmap(facePicture(Qt::yellow, 0));
    m_ui->VisageHa->setPixmap(facePicture(Qt::green, smile));
    m_ui->VisageHo->setPixmap(facePicture(Qt::red, -smile));
    m_ui->VisageNoir->setPixmap(blackCover());
    // These widgets report their mouse releases to eventFilter, and the answer box also reports
    // its key presses so that Enter can be handed to the quiz.
    const std::array<QWidget*, 7> watched{
        m_ui->Visage0,  m_ui->VisageHa,          m_ui->VisageHo,       m_ui->VisageNoir,
        m_ui->EditMark, m_ui->EditCaractersQuiz, m_ui->EditReponseQuiz};
    for (QWidget* widget : watched) {
        widget->installEventFilter(this);
    }
    connectControls();
    connectQuiz();
    // Done after the connections, and showOptions blocks signals, so filling the widgets sends
    // nothing back to the quiz.
    showOptions(m_quiz.options());
}

QuizPanel::~QuizPanel() = default;

void QuizPanel::connectControls() {
    // PLAY goes through pressPlay so playRequested can be emitted before the quiz starts.
    connect(m_ui->ButtonQuizOK, &QPushButton::clicked, this, &QuizPanel::pressPlay);
    connect(m_ui->ButtonQuizStop, &QPushButton::clicked, &m_quiz,
            &QuizSession::ButtonQuizStopClick);
    connect(m_ui->ButtonMark, &QPushButton::clicked, &m_quiz, &QuizSession::ButtonMarkClick);
    connect(m_ui->ButtonResetReport, &QPushButton::clicked, &m_quiz,
            &QuizSession::ButtonResetReportClick);
    connect(m_ui->ButtonDetailedReport, &QPushButton::clicked, this,
            &QuizPanel::detailedReportRequested);
    connect(m_ui->ButtonQuizHelp, &QPushButton::clicked, this, &QuizPanel::helpRequested);
    // The quiz echoes the position back through delayPositionChanged, which updates the spin box
    // and the delay text.
    connect(m_ui->UpDownDelay, &QSpinBox::valueChanged, &m_quiz, &QuizSession::setDelayPosition);
    connect(m_ui->SpinEditQuizNumber, &QSpinBox::valueChanged, this, [this](int value) {
        // Captureless lambdas convert to changeOptions' function pointer; check boxes pass their
        // state as 1 or 0.
        changeOptions([](QuizOptions& o, int v) { o.count = v; }, value);
    });
    connect(m_ui->CheckBoxAbortDelay, &QCheckBox::toggled, this, [this](bool on) {
        changeOptions([](QuizOptions& o, int v) { o.shortenDelay = v != 0; }, on ? 1 : 0);
    });
    connect(m_ui->CheckBoxVitMod, &QCheckBox::toggled, this, [this](bool on) {
        // The delay adjustment is only offered while variable speed is on; showOptions keeps the
        // same link.
        m_ui->CheckBoxDelayAdjust->setEnabled(on);
        changeOptions([](QuizOptions& o, int v) { o.variableSpeed = v != 0; }, on ? 1 : 0);
    });
    connect(m_ui->CheckBoxDelayAdjust, &QCheckBox::toggled, this, [this](bool on) {
        changeOptions([](QuizOptions& o, int v) { o.variableDelay = v != 0; }, on ? 1 : 0);
    });
    // textEdited fires only on user edits and not on setText, so the text the quiz writes back
    // through answerChanged does not loop into EditReponseQuizChange.
    connect(m_ui->EditReponseQuiz, &QLineEdit::textEdited, &m_quiz,
            &QuizSession::EditReponseQuizChange);
}

void QuizPanel::connectQuiz() {
    connect(&m_quiz, &QuizSession::controlsRunningChanged, this, &QuizPanel::showRunning);
    connect(&m_quiz, &QuizSession::faceChanged, this, &QuizPanel::showFace);
    connect(&m_quiz, &QuizSession::characterAsked, this, [this](QChar c) {
        m_ui->EditRandomQuiz->setText(QString(c));
        // Focus moves to the answer box so the user can type the answer at once.
        m_ui->EditReponseQuiz->setFocus();
    });
    connect(&m_quiz, &QuizSession::answerChanged, this, [this](const QString& answer) {
        m_ui->EditReponseQuiz->setText(answer);
        // the next key replaces the answer until the delay ends
        m_ui->EditReponseQuiz->selectAll();
    });
    connect(&m_quiz, &QuizSession::markChanged, m_ui->EditMark, &QLineEdit::setText);
    connect(&m_quiz, &QuizSession::streakChanged, this,
            [this](int streak) { m_ui->Label10->setNum(streak); });
    connect(&m_quiz, &QuizSession::reviseShownChanged, this, [this](const QString& text) {
        m_ui->EditRevise->setText(text);
        // Moves the cursor to the end without selecting, so that the latest characters to revise
        // stay in view.
        m_ui->EditRevise->end(false);
    });
    connect(&m_quiz, &QuizSession::delayPositionChanged, this, [this](int position) {
        // Blocked so that setting the value does not call setDelayPosition again.
        const QSignalBlocker blocker(m_ui->UpDownDelay);
        m_ui->UpDownDelay->setValue(position);
        m_ui->EditDelay->setText(AnswerDelays::text(position));
    });
    connect(&m_quiz, &QuizSession::waitingChanged, this, [this](bool waiting) {
        if (waiting) {
            setCursor(Qt::WaitCursor);
        } else {
            unsetCursor();
        }
    });
}

void QuizPanel::changeOptions(void (*change)(QuizOptions&, int), int value) {
    // The whole options are copied, changed in one field and handed back, so the other fields keep
    // their values.
    QuizOptions options = m_quiz.options();
    change(options, value);
    m_quiz.setOptions(options);
}

void QuizPanel::showOptions(const QuizOptions& options) {
    const QSignalBlocker count(m_ui->SpinEditQuizNumber);
    const QSignalBlocker delay(m_ui->UpDownDelay);
    const QSignalBlocker abort(m_ui->CheckBoxAbortDelay);
    const QSignalBlocker speed(m_ui->CheckBoxVitMod);
    const QSignalBlocker adjust(m_ui->CheckBoxDelayAdjust);
    m_ui->SpinEditQuizNumber->setValue(options.count);
    m_ui->UpDownDelay->setValue(options.delayPosition);
    m_ui->EditDelay->setText(AnswerDelays::text(options.delayPosition));
    m_ui->CheckBoxAbortDelay->setChecked(options.shortenDelay);
    m_ui->CheckBoxVitMod->setChecked(options.variableSpeed);
    m_ui->CheckBoxDelayAdjust->setChecked(options.variableDelay);
    // Mirrors the CheckBoxVitMod handler, whose signal is blocked here.
    m_ui->CheckBoxDelayAdjust->setEnabled(options.variableSpeed);
}

void QuizPanel::setLessonCaption(const QString& caption) {
    m_ui->EditCaractersQuiz->setText(caption);
}

void QuizPanel::setOccurrenceText(const QString& text) {
    m_ui->LabelOccurence->setText(text);
}

void QuizPanel::showIdle() {
    showRunning(m_quiz.controlsRunning());
    m_ui->EditReponseQuiz->setFocus();
}

void QuizPanel::typeAnswer(const QString& text) {
    m_ui->EditReponseQuiz->setFocus();
    m_ui->EditReponseQuiz->setText(text);
    // setText does not emit textEdited, so it is emitted by hand to reach the quiz exactly as a
    // typed answer would.
    Q_EMIT m_ui->EditReponseQuiz->textEdited(text);
}

void QuizPanel::pressPlay() {
    // playRequested is emitted only when the controls are not already running; the click itself
    // always reaches the quiz.
    if (!m_quiz.controlsRunning()) {
        Q_EMIT playRequested();
    }
    m_quiz.ButtonQuizOKClick();
}

void QuizPanel::setPlayEnabled(bool enabled) {
    // Remembered so that showRunning can combine it with the running state: PLAY is enabled only
    // when idle and allowed.
    m_playAllowed = enabled;
    m_ui->ButtonQuizOK->setEnabled(!m_quiz.controlsRunning() && m_playAllowed);
}

void QuizPanel::showRunning(bool running) {
    m_ui->ButtonQuizOK->setVisible(!running);
    m_ui->ButtonQuizOK->setEnabled(!running && m_playAllowed);
    m_ui->ButtonQuizStop->setVisible(running);
    m_ui->ButtonQuizStop->setEnabled(running);
    m_ui->SpinEditQuizNumber->setEnabled(!running);
    m_ui->ButtonResetReport->setEnabled(!running);
    m_ui->ButtonDetailedReport->setEnabled(!running);
    // The report box is hidden only while running with maskReport set, and it comes back when the
    // quiz stops.
    m_ui->GroupBoxQuiz->setVisible(!(running && m_quiz.options().maskReport));
}

void QuizPanel::showFace(QuizSession::Face face) {
    m_ui->Visage0->setVisible(face == QuizSession::Face::Neutral);
    m_ui->VisageHa->setVisible(face == QuizSession::Face::Right);
    m_ui->VisageHo->setVisible(face == QuizSession::Face::Wrong);
    // Raised again so the black cover, when shown, stays above whichever face is now visible.
    m_ui->VisageNoir->raise();
}

void QuizPanel::toggleMarkHidden() {
    m_markHidden = !m_markHidden;
    // Toggles a black background on the mark box, and focus returns to the answer box so typing
    // can go on.
    m_ui->EditMark->setStyleSheet(m_markHidden ? QStringLiteral("background: black;") : QString());
    m_ui->EditReponseQuiz->setFocus();
}

bool QuizPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_ui->VisageNoir) {
            // A click on the cover hides it, and a click on any face shows and raises it.
            m_ui->VisageNoir->setVisible(m_ui->VisageNoir->isHidden());
        } else if (watched == m_ui->Visage0 || watched == m_ui->VisageHa ||
                   watched == m_ui->VisageHo) {
            m_ui->VisageNoir->show();
            m_ui->VisageNoir->raise();
        } else if (watched == m_ui->EditMark) {
            toggleMarkHidden();
        } else if (watched == m_ui->EditCaractersQuiz) {
            Q_EMIT lessonClicked();
        }
    } else if (event->type() == QEvent::KeyPress && watched == m_ui->EditReponseQuiz) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // true swallows the Enter, because the quiz stopped on it; otherwise the key goes on
            // to the line edit.
            return m_quiz.EditReponseQuizEnter();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuizPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Widget texts from the form are set again in the new language.
        m_ui->retranslateUi(this);
    }
}

} // namespace kalventor::training
