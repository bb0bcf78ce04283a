// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/ansibytes.h"

#include "morse/ansicodec.h"

namespace kalventor::sources {

std::string toBytes(const QString& text) {
    // The text is passed through UTF-8, because the codec converts between UTF-8 and the 8-bit
    // codes; fromBytes does the reverse.
    return morse::ansi::fromUtf8(text.toUtf8().toStdString());
}

QString fromBytes(std::string_view bytes) {
    return QString::fromStdString(morse::ansi::toUtf8(bytes));
}

} // namespace kalventor::sources
