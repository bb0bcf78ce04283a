// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace kalventor::base {

/// The messages and captions that the program's handlers show, in one language. Controllers
/// and wiring never spell a text a user reads: they take it from here, so that a language
/// switch only picks another table.
struct LocalizedTexts {
    QString replayText = QStringLiteral("Replay &Text");
    QString resumeText = QStringLiteral("Resume &Text");
    QString hide = QStringLiteral("Hide");
    QString show = QStringLiteral("Show");
    QString lessonSetHint = QStringLiteral(
        "Alternatively, to change the set of lessons, use menu Tools/Lesson settings");
    QString equalOccurrence = QStringLiteral("(Equal occurrence)");
    QString lesson = QStringLiteral("Lesson");
    QString local = QStringLiteral("local");
    QString realSpeed = QStringLiteral("Real speed (wpm) = ");
    QString wordLength = QStringLiteral("Word length= ");
    QString random = QStringLiteral("Random");
    QString leadingVs = QStringLiteral("Leading Vs");
    QString noLeadingVs = QStringLiteral("No leading Vs");
    QString mixedCharacters = QStringLiteral("Mixed Characters");
    QString nonMixedCharacters = QStringLiteral("Non-mixed characters");
    QString callsigns = QStringLiteral("Callsigns");
    QString characterSpacing = QStringLiteral("Spacing between characters");
    QString charactersRemaining = QStringLiteral("Characters remaining ");
    QString fontAtOtherSizes = QStringLiteral("To change the font, please set Enlarge to 100%");
    QString notEnoughMemory = QStringLiteral("Not enough memory !");
    QString cantOpenSoundCard = QStringLiteral("Can't open the sound card !");
    QString localPageFull = QStringLiteral("The local characters page is full !");
    QString noMorseCharacters = QStringLiteral("No morse characters to play !");
    QString stopRandomBeforeClearing = QStringLiteral("Stop random before clearing !");
    QString nothingToClear = QStringLiteral("Nothing to clear !");
    QString nothingToCopy = QStringLiteral("Nothing to copy! Please select a text.");
    QString tooManyLines = QStringLiteral("The Text file must have less than 10000 lines!");
    QString stopRandomBeforeRecording = QStringLiteral("Stop random before recording !");
    QString nothingToRecord = QStringLiteral("Nothing to record !");
    QString stopPlayingBeforeRecording = QStringLiteral("Stop playing before recording !");
    QString cantOpenFile = QStringLiteral("Can't open the file !");
    QString writeError = QStringLiteral("Write error");
    QString fileError = QStringLiteral("File error");
    QString stopPlayingBeforeSoundCard =
        QStringLiteral("Stop playing before changing sound card !");
    QString maskDelimitersDiffer =
        QStringLiteral("Starting and ending characters must be different !");
    QString quitQuestion = QStringLiteral("You quit ! Are you sure ?");
    QString localHasBuiltInCode = QStringLiteral(
        "This character has already a built-in Morse code. Do you confirm its creation as local ?");
    QString shortcutHasBuiltInCode =
        QStringLiteral("This character has already a built-in Morse "
                       "code. Do you confirm the creation as shortcut ?");
    QString cantCreateSettings = QStringLiteral("Can't create kalventor.ini !");
    // Monitoring: the names prosigns are shown by, and the key-port warnings.
    QString prosignWait = QStringLiteral("wait");
    QString prosignError = QStringLiteral("error");
    QString prosignTransmit = QStringLiteral("transmit");
    QString prosignEnd = QStringLiteral("end");
    QString prosignUnderstood = QStringLiteral("understood");
    QString noJoystick = QStringLiteral("No Joystick !");
    QString noComStraightKey = QStringLiteral("No COM ..");
    QString noComElectronicKey = QStringLiteral("No COM ...");
    QString noComKeyerPort = QStringLiteral("No COM .....");
    QString noComPower = QStringLiteral("No COM !");
    QString mouseKeyHint = QStringLiteral(
        "When using the mouse buttons to send Morse code, the mouse cursor must remains on "
        "the KEY image");
    QString yes = QStringLiteral("Yes");
    QString no = QStringLiteral("No");

    /// "Real speed (wpm) = 12.3", the spacing panel's label and the speed box's hint.
    [[nodiscard]] QString realSpeedLabel(double wpm) const {
        return realSpeed + QLocale().toString(wpm, 'f', 1);
    }

    /// The table of a language letter (E, F, D, I, P, S, M). Only English is filled yet; the
    /// other languages fall back to it text by text.
    [[nodiscard]] static LocalizedTexts forLanguage(QChar language) {
        (void)language;
        return {};
    }
};

} // namespace kalventor::base
