// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/views/beaconperiodbox.h"

#include "sources/beacon.h"

#include <QLineEdit>

namespace kalventor::sources {

BeaconPeriodBox::BeaconPeriodBox(QWidget* parent) : QSpinBox(parent) {
    setRange(1, static_cast<int>(BeaconPeriod::minutes.size()));
    // the field only shows the period; the arrows change it
    lineEdit()->setReadOnly(true);
}

QString BeaconPeriodBox::textFromValue(int value) const {
    return QString::number(BeaconPeriod::minutesAt(value));
}

int BeaconPeriodBox::valueFromText(const QString& text) const {
    return BeaconPeriod::positionOf(text);
}

} // namespace kalventor::sources
