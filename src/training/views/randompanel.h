// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>

class QPlainTextEdit;
#include <memory>

namespace Ui {
class RandomPanel;
}

namespace kalventor::training {

class RandomGroupsController;

/// The content of the Random mode's group box: the text box MemoRandom that the series
/// writes into, Play and Stop, the count of characters, the status label, the countdown
/// pictures, the text tools and the impairment buttons. Clicks go to the random groups
/// controller; its signals drive what is shown. The tools that need the main window
/// (clearing and its refusals, the entry sheet, the choice of lesson) are announced.
class RandomPanel : public QWidget {
    Q_OBJECT
public:
    explicit RandomPanel(RandomGroupsController& controller, QWidget* parent = nullptr);
    ~RandomPanel() override;

    /// The name of the character set in PanelRandomLesson (with its leading space).
    void showLessonCaption(const QString& caption);
    /// The count box shows the controller's series count again (after settings are applied).
    void showSeriesCount();
    /// Captions of ButtonHide while the text is shown and while it is hidden.
    void setHideCaptions(const QString& hide, const QString& show);
    /// The caret of MemoRandom goes after the last character.
    void moveCaretToEnd();
    /// The text selected in MemoRandom, lines separated by "\n".
    [[nodiscard]] QString selectedText() const;
    /// MemoRandom itself, for the font and the Edit menu.
    [[nodiscard]] QPlainTextEdit& memo();

    /// Which of the QRN, QSB and QRH buttons are down.
    struct Impairments {
        bool noise = false;
        bool fading = false;
        bool drift = false;
    };
    [[nodiscard]] Impairments impairments() const;
    void setImpairments(const Impairments& down);
    /// The QSB and QRH buttons' captions are set in a size of their own when enlarged.
    void setFadingButtonsFont(int points);
    /// Enter while the panel is shown: Play when it is shown, else Stop when `enterStops`.
    void pressPlayOrStop(bool enterStops);
    /// PanelExamen is hidden while another set than the exam is in force.
    void hideExamCaption();
    /// PanelExamen shows the state of the exam.
    void showExamCaption(const QString& caption);

    /// Which settings window a right click on an impairment button asks for.
    enum class ImpairmentWindow { Noise, Fading, Drift };

Q_SIGNALS:
    /// The QRH button was clicked down or up.
    void driftToggled(bool down);
    /// A right click on the QRN, QSB or QRH button.
    void impairmentSettingsRequested(kalventor::training::RandomPanel::ImpairmentWindow window);
    void clearClicked();
    void entrySheetClicked();
    /// ButtonChangeLesson, or a click on PanelRandomLesson.
    void changeLessonClicked();
    /// ButtonHide was clicked (after the text was hidden or shown).
    void hideClicked();
    /// Esc in MemoRandom.
    void escapePressed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButtons();
    void connectMemo();
    void connectController();
    void showButtons();
    void showCountdownImage(int image);
    void showRunning(bool running);
    void showHidden(bool hidden);
    void appendText(const QString& piece);
    void replaceText(const QString& text);
    void keepCaretAtEndWhileRunning();

    std::unique_ptr<Ui::RandomPanel> m_ui;
    RandomGroupsController& m_controller;
    QString m_hideCaption = QStringLiteral("Hide");
    QString m_showCaption = QStringLiteral("Show");
    bool m_updating = false;
};

} // namespace kalventor::training
