// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/beacon.h"

#include <QWidget>
#include <memory>

namespace Ui {
class BeaconWindow;
}

namespace kalventor::sources {

/// "BEACON": the beacon's period, its start and transmit-only boxes, and the parts of its
/// text (header, time, memories, text file, end text), with TEST and help. Changes are
/// announced; the window decides nothing itself.
class BeaconWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeaconWindow(QWidget* parent = nullptr);
    ~BeaconWindow() override;

    [[nodiscard]] BeaconContent content() const;
    /// Fills the text's parts (without announcing them).
    void setContent(const BeaconContent& content);
    [[nodiscard]] bool started() const;
    /// Checks or clears the start box; a change is announced as a click is.
    void setStarted(bool started);
    [[nodiscard]] bool keyOnlyWhenSending() const;
    void setKeyOnlyWhenSending(bool on);
    /// The period's up-down position, 1..6.
    [[nodiscard]] int periodPosition() const;
    void setPeriodPosition(int position);
    [[nodiscard]] QString periodText() const;

    /// The path chosen with Browse: shown whole and selected, and as Browse's hint.
    void showChosenFile(const QString& path);
    /// The error label after a sending, from how the file went.
    void showFileProblem(BeaconText::File problem);
    [[nodiscard]] QString fileProblemText() const;
    /// The warning for a chosen file that cannot be read.
    [[nodiscard]] static QString pathErrorText() { return tr("Pathname or filename error"); }

Q_SIGNALS:
    void startToggled(bool started);
    void keyOnlyToggled(bool on);
    void periodChanged(int minutes);
    void testClicked();
    void browseClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::BeaconWindow> m_ui;
    BeaconText::File m_problem = BeaconText::File::None;
};

} // namespace kalventor::sources
