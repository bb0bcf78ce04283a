// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/soundcontrols.h"

#include <QWidget>
#include <memory>

namespace Ui {
class SpacingPanel;
}

namespace kalventor::audio {

/// The spacing panel's content: the four spacing spin boxes and the real speed.
class SpacingPanel : public QWidget {
    Q_OBJECT
public:
    explicit SpacingPanel(QWidget* parent = nullptr);
    ~SpacingPanel() override;

    void showSpacing(const SpacingChoice& spacing);
    void showRealSpeed(const QString& text);

Q_SIGNALS:
    void boxChanged(kalventor::audio::SpacingBox box, int value);
    void okClicked();
    /// One of the two "?" buttons.
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::SpacingPanel> m_ui;
    bool m_showing = false;
};

} // namespace kalventor::audio
