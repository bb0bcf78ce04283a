// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/signalimpairments.h"

#include <QWidget>
#include <memory>

class QPlainTextEdit;

namespace Ui {
class FilePanel;
}

namespace kalventor::sources {

/// The File mode's panel: the path bar, the file box FileEdit with the played part
/// selected, the Hide, U>A and Demo buttons and the status line. It shows what the file
/// player says and announces what the user does.
class FilePanel : public QWidget {
    Q_OBJECT
public:
    /// The box's text before any file is loaded.
    static constexpr const char* placeholder = "MemoFile";

    explicit FilePanel(QWidget* parent = nullptr);
    ~FilePanel() override;

    void showFile(const QString& path, const QString& boxText);
    [[nodiscard]] QString boxText() const;
    [[nodiscard]] bool holdsFile() const;
    /// Selects `length` characters from `start` while the text is visible.
    void select(int start, int length);
    void moveCaretToEnd();
    void setReadOnly(bool readOnly);
    /// Blacks the text out (the box in its font colour) or shows it again.
    void setTextHidden(bool hidden);
    [[nodiscard]] bool textHidden() const { return m_hidden; }
    /// The instructor's "Masked file": the text is blacked out and Hide cannot show it until
    /// the restriction is lifted, which shows the text again.
    void setMaskedByInstructor(bool masked);
    void setHideCaptions(const QString& hide, const QString& show);
    void showStatus(const QString& status);
    void focusBox();
    /// Which of the QRN, QSB and QRH buttons are down.
    [[nodiscard]] audio::ImpairmentSwitches impairments() const;
    void setImpairments(const audio::ImpairmentSwitches& down);
    /// The QSB and QRH buttons' captions are set in a size of their own when enlarged.
    void setFadingButtonsFont(int points);
    /// Which settings window a right click on an impairment button asks for.
    enum class ImpairmentWindow { Noise, Fading, Drift };
    [[nodiscard]] QPlainTextEdit& box();

Q_SIGNALS:
    /// The QRH button was clicked down or up.
    void driftToggled(bool down);
    /// The user changed the box's text.
    void boxEdited(const QString& text);
    /// The mouse was released in the box with the caret at `position`.
    void boxReleased(int position);
    void hideClicked();
    void convertClicked();
    void convertRightClicked();
    void demoClicked();
    void impairmentSettingsRequested(kalventor::sources::FilePanel::ImpairmentWindow window);
    void escapePressed();
    /// Space in the box; true when the panel used it.
    void spacePressed(bool& used);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::FilePanel> m_ui;
    QString m_hideCaption = QStringLiteral("Hide");
    QString m_showCaption = QStringLiteral("Show");
    bool m_hidden = false;
    bool m_masked = false;
    bool m_showing = false; ///< the program is setting the text: no edit is announced
};

} // namespace kalventor::sources
