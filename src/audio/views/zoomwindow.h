// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class ZoomWindow;
}

namespace kalventor::audio {

/// The zoom window: the character being played and its code in large type, for a class
/// watching a projector. Keys typed here go to the text box.
class ZoomWindow : public QWidget {
    Q_OBJECT
public:
    explicit ZoomWindow(QWidget* parent = nullptr);
    ~ZoomWindow() override;

    /// A character started: shown in the case the case button asks for; nothing in a quiz.
    void showCharacter(std::uint8_t character, const QString& code, bool quizRunning);
    void clearLabels();
    void setCaseDown(bool down);
    [[nodiscard]] bool caseDown() const;
    [[nodiscard]] QString characterText() const;
    [[nodiscard]] QString codeText() const;

Q_SIGNALS:
    void keyTyped(char32_t character);
    void backspaceTyped();
    /// The window was closed at `topLeft`.
    void closed(QPoint topLeft);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::ZoomWindow> m_ui;
    int m_designClientHeight;
    int m_designCharacterHeight;
    int m_designCodeHeight;
    qreal m_designCharacterFont;
    qreal m_designCodeFont;
};

} // namespace kalventor::audio
