// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/settings/settingsspecialcodecs.h"

#include "training/lessonchooser.h"

#include <algorithm>
#include <cmath>

namespace kalventor::app::settingscodecs {

using settingsvalues::parseHex;
using settingsvalues::parseInteger;

namespace {

using Reader = SettingsKeyCodec::Reader;
using Writer = SettingsKeyCodec::Writer;

// The ends of the pitch slider, in hertz; a pitch outside them is clamped before rounding.
constexpr int highestPitchHz = 1500;
constexpr int lowestPitchHz = 100;

/// The pitch slider moves in steps of 10 Hz; a pitch between two steps goes to the nearer
/// one, and to the even slider position when it lies halfway.
int pitchOnSlider(int pitchHz) {
    // Worked example: 725 Hz gives fromTop 775, slider 77 and rest 5. Since 77 is odd it becomes
    // 78, and the result is 720. For 735 Hz the slider is 76 with rest 5, which stays even, so the
    // result is 740. A pitch of 2000 Hz is first clamped to 1500.
    const int fromTop = highestPitchHz - qBound(lowestPitchHz, pitchHz, highestPitchHz);
    int slider = fromTop / 10;
    const int rest = fromTop % 10;
    if (rest > 5 || (rest == 5 && slider % 2 != 0)) {
        ++slider;
    }
    return highestPitchHz - 10 * slider;
}

} // namespace

SettingsKeyCodec notePitch() {
    return {QStringLiteral("NOTE"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // The exact text "-1" selects examPitchVariant without rounding. Any other number
                // that parses is snapped to the slider, and text that does not parse leaves the
                // pitch unchanged.
                if (value == QLatin1StringView("-1")) {
                    s.sound.notePitchHz = SoundSettings::examPitchVariant;
                } else if (const auto pitch = parseInteger(value)) {
                    s.sound.notePitchHz = pitchOnSlider(*pitch);
                }
            },
            [](const Settings& s, QStringList& lines) {
                addLine(lines, QStringLiteral("NOTE"), QString::number(s.sound.notePitchHz));
            }};
}

SettingsKeyCodec quizDelay() {
    return {QStringLiteral("DELAY"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // A result of 0 from delayStepFor counts as no match, so the stored step stays.
                if (const int step = QuizSettings::delayStepFor(value); step != 0) {
                    s.quiz.delayStep = step;
                }
            },
            [](const Settings& s, QStringList& lines) {
                addLine(lines, QStringLiteral("DELAY"),
                        QuizSettings::delayStepText(s.quiz.delayStep));
            }};
}

SettingsKeyCodec randomStartDelay() {
    SettingsKeyCodec codec =
        integer(QStringLiteral("DELAY_RANDOM"),
                at(&Settings::random, &RandomSettings::startDelaySeconds), inRange(1, 5));
    // The integer helper reads with the 1..5 test. The writer is replaced so that a value outside
    // 1..5 produces no line at all.
    codec.write = [](const Settings& s, QStringList& lines) {
        if (s.random.startDelaySeconds >= 1 && s.random.startDelaySeconds <= 5) {
            addLine(lines, QStringLiteral("DELAY_RANDOM"),
                    QString::number(s.random.startDelaySeconds));
        }
    };
    return codec;
}

SettingsKeyCodec txDelay() {
    SettingsKeyCodec codec =
        integer(QStringLiteral("TXDELAY"), at(&Settings::transmit, &TransmitSettings::txDelayMs),
                [](int) { return true; });
    // The helper's accept-everything predicate is unused here, because read is replaced by one
    // that snaps the number.
    codec.read = [](Settings& s, SettingsReadState&, const QString& value) {
        if (const auto ms = parseInteger(value)) {
            // five choices, 50 ms apart; the nearest one wins, halfway to the even choice
            const long choice = std::lrint(*ms / 50.0 - 1.0);
            s.transmit.txDelayMs = (static_cast<int>(std::clamp(choice, 0L, 4L)) + 1) * 50;
        }
    };
    return codec;
}

SettingsKeyCodec lptAddress() {
    return {
        QStringLiteral("ADLPT"),
        [](Settings& s, SettingsReadState&, const QString& value) {
            // the box text is "[" + three or four hexadecimal digits + "h]"
            QString digits;
            // "[1A2h]" has h at index 4, so the digits are "1A2". "[01A2h]" has h at index 5, so
            // the digits are "01A2".
            if (value.size() >= 5 && value.at(4) == u'h') {
                digits = value.mid(1, 3);
            } else if (value.size() >= 6 && value.at(5) == u'h') {
                digits = value.mid(1, 4);
            }
            // When neither shape matches, or parseHex yields no value, value_or stores 0.
            s.transmit.lptAddress = parseHex(digits).value_or(0);
        },
        [](const Settings& s, QStringList& lines) {
            if (s.transmit.lptPort != 0) {
                // Padded to four uppercase digits, so 0x1A2 is written as "[01A2h]" and read back
                // by the index-5 branch.
                const QString digits =
                    QStringLiteral("%1").arg(s.transmit.lptAddress, 4, 16, QChar(u'0')).toUpper();
                addLine(lines, QStringLiteral("ADLPT"), u'[' + digits + QStringLiteral("h]"));
            }
        }};
}

// Text longer than four characters, or text rejected by parseHex, clears the stored text. ADLPTX
// is written even when that text is empty.
SettingsKeyCodec userLptAddress() {
    return {QStringLiteral("ADLPTX"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // the box takes four hexadecimal digits
                s.transmit.userLptAddressText =
                    value.size() <= 4 && parseHex(value) ? value : QString();
            },
            [](const Settings& s, QStringList& lines) {
                addLine(lines, QStringLiteral("ADLPTX"), s.transmit.userLptAddressText);
            }};
}

SettingsKeyCodec pinLogic() {
    return {QStringLiteral("LOGIC"),
            [](Settings&, SettingsReadState& state, const QString& value) {
                // Only "N" gives true; P or any other text gives false. The result waits in the
                // read state until finishSettingsRead.
                state.negativeLogic = value == QLatin1StringView("N");
            },
            [](const Settings& s, QStringList& lines) {
                // A pin outside 0..3 writes P without indexing the array.
                const bool negative =
                    s.transmit.cwPin >= 0 && s.transmit.cwPin < 4 &&
                    s.transmit.pinNegativeLogic.at(static_cast<std::size_t>(s.transmit.cwPin));
                addLine(lines, QStringLiteral("LOGIC"),
                        negative ? QStringLiteral("N") : QStringLiteral("P"));
            }};
}

SettingsKeyCodec keyerPort() {
    SettingsKeyCodec codec =
        choice(QStringLiteral("KEYER"), at(&Settings::keyer, &KeyerSettings::port),
               {{QStringLiteral("GAME"), KeyerPort::Game},
                {QStringLiteral("MOUSE"), KeyerPort::Mouse},
                {QStringLiteral("COM"), KeyerPort::Com}});
    // Keeps the generic choice reader so the new reader can run its check after it.
    const auto readChoice = codec.read;
    codec.read = [readChoice](Settings& s, SettingsReadState& state, const QString& value) {
        readChoice(s, state, value);
        // a serial keyer needs the port an earlier line chose
        if (s.keyer.port == KeyerPort::Com && !s.transmit.comChosen()) {
            s.keyer.port = KeyerPort::Mouse;
        }
    };
    return codec;
}

SettingsKeyCodec keyerPower() {
    // no line at all when no line powers the key
    return choice(
        QStringLiteral("POWERKEYER"), at(&Settings::keyer, &KeyerSettings::powerLines),
        {{QStringLiteral("DTR"), 1}, {QStringLiteral("RTS"), 2}, {QStringLiteral("DTRRTS"), 3}});
}

SettingsKeyCodec chosenCharacters() {
    return {QStringLiteral("CHOSEN_CHAR"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // Lowercased, then cut to LessonChooser::maxTextLength.
                s.lessons.chosenCharacters =
                    value.toLower().left(training::LessonChooser::maxTextLength);
            },
            [](const Settings& s, QStringList& lines) {
                // Empty text, or text starting with a space, gives no line.
                if (!s.lessons.chosenCharacters.isEmpty() &&
                    !s.lessons.chosenCharacters.startsWith(u' ')) {
                    addLine(lines, QStringLiteral("CHOSEN_CHAR"), s.lessons.chosenCharacters);
                }
            }};
}

SettingsKeyCodec maskDelimiters() {
    return {QStringLiteral("MASKED_CHAR"),
            [](Settings& s, SettingsReadState&, const QString& value) {
                // An empty value leaves both delimiters unchanged. A one-character value sets the
                // end to Settings::noMaskDelimiter.
                if (value.isEmpty()) {
                    return;
                }
                s.textEntry.maskStart = value.at(0);
                s.textEntry.maskEnd =
                    value.size() >= 2 ? value.at(1) : QChar(Settings::noMaskDelimiter);
            },
            [](const Settings& s, QStringList& lines) {
                // Both characters are always written together, the start first.
                addLine(lines, QStringLiteral("MASKED_CHAR"),
                        QString(s.textEntry.maskStart) + s.textEntry.maskEnd);
            }};
}

SettingsKeyCodec kochList() {
    SettingsKeyCodec codec =
        text(QStringLiteral("KOCHLIST"), at(&Settings::lessons, &LessonSettings::kochList));
    // The text helper supplies the writer. The reader is replaced so that it lowercases and cuts
    // to kochListLength.
    codec.read = [](Settings& s, SettingsReadState&, const QString& value) {
        s.lessons.kochList = value.toLower().left(LessonSettings::kochListLength);
    };
    return codec;
}

SettingsKeyCodec mainZoom() {
    SettingsKeyCodec codec =
        integer(QStringLiteral("MAINZOOM"), at(&Settings::window, &WindowSettings::mainZoomPercent),
                [](int percent) {
                    // 100 is not among these, and the writer omits 100, so a zoom of 100 never
                    // travels through the file.
                    return percent == 125 || percent == 150 || percent == 175 || percent == 200;
                });
    codec.write = [](const Settings& s, QStringList& lines) {
        if (s.window.mainZoomPercent != 100) {
            addLine(lines, QStringLiteral("MAINZOOM"), QString::number(s.window.mainZoomPercent));
        }
    };
    return codec;
}

SettingsKeyCodec beaconMessage(int index) {
    // Index 0 gives the key BMSG1, and index 1 gives BMSG2.
    const QString key = QStringLiteral("BMSG%1").arg(index + 1);
    const auto slot = static_cast<std::size_t>(index);
    return {key,
            [slot](Settings& s, SettingsReadState&, const QString& value) {
                // Only "1" sets the slot. Any other text, including "0", leaves it as it was, and
                // a false slot is never written.
                if (value == QLatin1StringView("1")) {
                    s.beacon.messages.at(slot) = true;
                }
            },
            [key, slot](const Settings& s, QStringList& lines) {
                if (s.beacon.messages.at(slot)) {
                    addLine(lines, key, QStringLiteral("1"));
                }
            }};
}

} // namespace kalventor::app::settingscodecs
