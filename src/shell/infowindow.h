// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class InfoWindow;
}

namespace kalventor::shell {

/// The info window: the program's name and version, the maker's web site, the button that
/// checks for a newer release and the box that has the check done at every start. Its texts
/// follow the language it is shown in.
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    explicit InfoWindow(QWidget* parent = nullptr);
    ~InfoWindow() override;

    /// The show step: the box checked as `checkAtStart` says and `site` as the web site's
    /// link; the texts are those of the language installed.
    void showFor(bool checkAtStart, const QString& site);
    /// The box follows the menu item without announcing it.
    void setCheckAtStart(bool on);
    /// The button is disabled while its check runs.
    void setChecking(bool checking);
    /// "Internet failure !" in the language installed, in a warning box that does not block.
    void showInternetFailure();
    /// The warning box of the last failure while it is open.
    [[nodiscard]] QMessageBox* failureBox() const { return m_failureBox; }

Q_SIGNALS:
    void newReleaseClicked();
    void checkAtStartClicked(bool on);
    void helpRequested(int topic);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::InfoWindow> m_ui;
    QPointer<QMessageBox> m_failureBox;
};

} // namespace kalventor::shell
