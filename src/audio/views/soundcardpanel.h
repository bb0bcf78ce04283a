// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class SoundCardPanel;
}

namespace kalventor::audio {

/// The sound-card panel's content: the system's choice or the user's, and the device lists.
class SoundCardPanel : public QWidget {
    Q_OBJECT
public:
    explicit SoundCardPanel(QWidget* parent = nullptr);
    ~SoundCardPanel() override;

    void showDevices(bool chooseMyself, const QStringList& inputs, const QStringList& outputs,
                     int inputRow, int outputRow);
    [[nodiscard]] bool chooseMyself() const;
    [[nodiscard]] int inputRow() const;
    [[nodiscard]] int outputRow() const;

Q_SIGNALS:
    void okClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::SoundCardPanel> m_ui;
};

} // namespace kalventor::audio
