// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QSpinBox>

namespace kalventor::sources {

/// The beacon's period: arrows step through positions 1 to 6, and the read-only field shows
/// each position's minutes (5, 10, 15, 20, 30, 60).
class BeaconPeriodBox : public QSpinBox {
    Q_OBJECT
public:
    explicit BeaconPeriodBox(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QString textFromValue(int value) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
};

} // namespace kalventor::sources
