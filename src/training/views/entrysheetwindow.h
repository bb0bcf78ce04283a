// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class EntrySheetWindow;
}

namespace kalventor::training {

/// The entry sheet: a window of its own where the user writes down what he copies while a
/// series plays. The program never reads it. The first time it is shown in a run it opens
/// at a fixed offset from the main window; after that it reopens where the user left it.
class EntrySheetWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int firstRight = 245;
    static constexpr int firstBelow = 170;

    /// `parent` is the main window; the sheet stays above it.
    explicit EntrySheetWindow(QWidget* parent = nullptr);
    ~EntrySheetWindow() override;

    /// Shows the sheet; `mainWindow` places it the first time.
    void showSheet(const QWidget& mainWindow);
    /// Gives the keyboard to the sheet's text.
    void focusSheet();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::EntrySheetWindow> m_ui;
    bool m_placed = false;
};

} // namespace kalventor::training
