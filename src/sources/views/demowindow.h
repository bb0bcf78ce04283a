// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

class QFont;

namespace Ui {
class DemoWindow;
}

namespace kalventor::sources {

/// The demonstration window: the file's text for an audience, on the whole screen in a
/// large font, with the part already played selected as in the file box. Buttons scroll
/// it, change the font size and start or stop the playing.
class DemoWindow : public QWidget {
    Q_OBJECT
public:
    explicit DemoWindow(QWidget* parent = nullptr);
    ~DemoWindow() override;

    /// Shows `text` maximized. At the first showing the font grows from the file box's
    /// in proportion to the widths; later showings keep the size last chosen.
    void showText(const QString& text, const QFont& boxFont, int boxWidth);
    /// The played part, in the file box's positions.
    void select(int start, int length);
    [[nodiscard]] int fontSize() const;
    [[nodiscard]] QString selectedText() const;

Q_SIGNALS:
    void playClicked();
    void stopClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setFontSize(int size);
    void scroll(int action);

    std::unique_ptr<Ui::DemoWindow> m_ui;
    int m_fontSize = 0; ///< 0 until the first showing
};

} // namespace kalventor::sources
