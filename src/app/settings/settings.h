// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/lessonbook.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kalventor::app {

/// A window corner as the settings file stores it: top first, then left.
struct WindowPlace {
    int top = 0;
    int left = 0;
    bool operator==(const WindowPlace&) const = default;
};

/// A window size as the settings file stores it: height first, then width.
/// Zero parts mean "not known yet": whoever shows the window computes them.
struct WindowSize {
    int height = 0;
    int width = 0;
    bool operator==(const WindowSize&) const = default;
};

struct DriftRange {
    int amount = 10;
    int upperHz = 1300;
    int lowerHz = 300;
    bool operator==(const DriftRange&) const = default;
};

/// One shortcut slot. A slot without a character or without a text is kept but not stored.
struct Shortcut {
    QChar character;
    QString text;
    bool operator==(const Shortcut&) const = default;
};

enum class MixedGroups { Off, NonMixed, CallSigns };
enum class MonitorChannel { Left, Right, ElKeyN, ElKeyR, SimpleKey, CtrlKey };
enum class KeyerPort { Game, Mouse, Com };
enum class KeyerLine { Dsr, Cts, Dcd };

/// Every value the settings file remembers between runs, with the values that hold when the
/// file does not mention them. It only carries values: the controllers that use them get
/// them pushed at start-up and hand them back at quit. Keys whose meaning is defined by
/// another subsystem (the font description, the scrambled instructor password) stay as the
/// text the file holds, so they survive a run untouched.
struct Settings {
    static constexpr int lessonCount = 60;
    static constexpr int messageCount = 6;
    static constexpr int maxShortcuts = 26;
    static constexpr int maxLocalCharacters = 26;
    static constexpr int shortcutTextLength = 36;
    static constexpr int localCharacterRowLength = 40;
    static constexpr int kochListLength = 60;
    /// Longer values are cut when read: a path is the longest value the program writes.
    static constexpr int maxValueLength = 4096;
    /// Lines of keys this version does not know that are kept, and their longest key.
    static constexpr int maxUnknownLines = 256;
    static constexpr int maxUnknownKeyLength = 64;
    /// Window corners and sizes are read within this; the screens decide the rest.
    static constexpr int maxWindowCoordinate = 32767;
    /// Masked-text delimiter that means "none" (character code 255).
    static constexpr char16_t noMaskDelimiter = 0xFF;
    /// Pitch value that selects the exam pitch variant instead of a fixed pitch.
    static constexpr int examPitchVariant = -1;

    // speed, spacing, sound level
    int speedWpm = 12;
    int characterSpacing = 1;
    int wordSpacing = 1;
    int fineWordSpacing = 0;
    int leadingSpaces = 0;
    QChar language = u'E'; ///< E, D, F, I, P, S or M
    int levelDb = -12;

    // random groups
    int randomCount = 250;
    int groupLength = 5; ///< 2..8, or 0 for random lengths
    MixedGroups mixedGroups = MixedGroups::Off;
    bool addVvvvv = false;
    /// The checked character-set items, 1..9; the last one is the set in force.
    QList<int> randomSets{6};

    // serial port and monitor
    int comPort = 0; ///< 1..19, 0 when none
    bool monitorLowerCase = false;
    bool monitorFilter = false;
    MonitorChannel monitorChannel = MonitorChannel::Left;
    int leftThreshold = 64;
    int rightThreshold = 64;

    // impairments and pitch
    int noiseLevel = 10;
    int qsbLevel = 10;
    int qsbSpeed = 6;       ///< 2, 6 or 10
    int noiseBandwidth = 8; ///< 1, 2, 4 or 8
    int notePitchHz = 800;  ///< a multiple of 10 in 100..1500, or examPitchVariant

    // quiz and lessons
    int delayStep = 17; ///< 1..23, see delayStepText()
    int lessonPage = 1;
    int quizCount = 100;
    bool variableSpeed = false;
    bool variableDelay = false;
    int randomStartDelaySeconds = 0; ///< 0..5

    QList<Shortcut> shortcuts;
    std::array<QString, messageCount> messages{QStringLiteral("73 de TARVEL")};

    // transmit keying
    int pttLines = 0; ///< bit 0 DTR, bit 1 RTS
    int cwLines = 0;
    int txDelayMs = 100; ///< 50..250 in steps of 50
    int lptPort = 0;     ///< 0 none, 1..3
    int lptAddress = 0;  ///< the selected port's address as last shown; 0 when not known
    bool userLptAddressOn = false;
    QString userLptAddressText; ///< hexadecimal digits, or empty
    int cwPin = -1;             ///< 0..3 for pins 1, 14, 16, 17; -1 when none
    std::array<bool, 4> pinNegativeLogic{true, true, false, true};

    // instructor mode
    QString instructorPasswordScrambled;
    bool instructorMaskedFile = false;
    bool instructorMaskedRandom = false;
    bool instructorFixedPitch = false;
    bool instructorFixedSpeed = false;

    int inputDevice = -1; ///< -1: the system's choice
    int outputDevice = -1;
    bool lowercaseRandom = false;
    bool zoomLowerCase = false;
    QString vocabularyFile; ///< full path, or empty
    int lastChoice = 1;     ///< the display mode, 1..7
    bool hintsShown = true;
    WindowPlace mainWindowPlace{2, 2};
    WindowPlace zoomWindowPlace{-1, -1};
    WindowPlace filterWindowPlace{-1, -1};
    bool alwaysShowSheet = false;
    DriftRange drift;
    int audioFilterCentreHz = 800;
    int audioFilterBandwidthHz = 100;
    bool audioFilterActive = false;
    bool randomNoise = false;
    bool fileNoise = false;
    bool randomQsb = false;
    bool fileQsb = false;
    bool randomDrift = false;
    bool fileDrift = false;
    bool shortenDelay = false;
    int resumeDelaySeconds = 0; ///< 0 (off) .. 3
    bool replayWrongCharacter = false;
    bool equalOccurrence = false;
    QString font = QStringLiteral("NO"); ///< "NO" or the comma-separated font description

    // tile game
    int tileColour = 1113856;
    int tileGamesPlayed = 0;
    int tileGamesWon = 0;

    // keyer
    KeyerPort keyerPort = KeyerPort::Mouse;
    KeyerLine dotLine = KeyerLine::Dsr;
    KeyerLine dashLine = KeyerLine::Cts;
    int keyerPowerLines = 3; ///< bit 0 DTR, bit 1 RTS; 0 is not stored
    bool keyerPowerOn = false;
    bool zoomWindowShown = false;
    WindowSize mainWindowSize;
    WindowSize kidsWindowSize;
    int examType = 0; ///< 0 none, 1 complete, 2 phase 2, 3 phase 3

    bool spaceAtLineEnd = false;
    bool startPositionByClick = false;
    bool newsDownload = false;
    bool kidsTextControl = false;
    bool monitorErrorCode = false;
    bool unlimitedDash = true;
    bool monitorSpecialAnsi = false;
    bool monitorSpecial = false;
    bool monitorLocal = false;
    bool checkAtStart = false;
    int quizOkDelaySeconds = 0; ///< 0..2
    int speedCalibration = 1;   ///< 0..5
    int chartBarPosition = 0;   ///< 0 or 1
    bool stopSound = false;
    bool enterStops = false;
    QString chosenCharacters;
    QChar maskStart{noMaskDelimiter};
    QChar maskEnd{noMaskDelimiter};
    QString kochList = training::LessonBook::defaultKochOrder();
    bool kochChosen = false;

    // recording
    int wavSampleRate = 22050; ///< 11025 or 22050
    int wavFormat = 4;         ///< 1 mono 8 bit, 2 mono 16, 3 stereo 8, 4 stereo 16
    bool mp3 = false;
    int mainZoomPercent = 100; ///< 100, 125, 150, 175 or 200
    bool quizHideReport = false;

    // beacon
    bool beaconOn = false;
    bool beaconKeyOnlyWhenSending = false;
    QString beaconPeriodText = QStringLiteral("5");
    QString beaconHeader;
    bool beaconTime = false;
    std::array<bool, messageCount> beaconMessages{};
    QString beaconTextFile;
    QString beaconEnd;

    bool noEncodingWarning = false;
    QString lastFileFolder; ///< empty: the program folder
    QString lastListFolder; ///< empty: the program folder
    bool stayOnTop = false;
    /// Local lessons 1..60 at index 0..59; " " is an empty lesson.
    std::array<QString, lessonCount> lessons = defaultLessons();
    bool clickFiltering = false;
    bool replayRandom = false;
    /// Alphabet-list rows of the local characters: " c  code  comment".
    QStringList localCharacters;
    /// "KEY=VALUE" lines whose key this version does not know (a later version's, or a
    /// line for the sake of another tool), written back after all others, in their order.
    QStringList unknownLines;

    /// The character set in force: the last checked item.
    [[nodiscard]] int randomSet() const { return randomSets.isEmpty() ? 6 : randomSets.last(); }
    [[nodiscard]] bool examPitch() const { return notePitchHz == examPitchVariant; }
    /// Position of the pitch slider, 0 (1500 Hz) .. 140 (100 Hz).
    [[nodiscard]] int noteSlider() const { return (1500 - notePitchHz) / 10; }
    [[nodiscard]] int quizDelayMs() const;
    [[nodiscard]] bool maskedText() const { return maskStart != QChar(noMaskDelimiter); }
    /// The user's parallel port address, or 0 when its text is not hexadecimal.
    [[nodiscard]] int userLptAddress() const;

    static std::array<QString, lessonCount> defaultLessons();
    static constexpr int delayStepCount = 23;
    /// Text of quiz delay step 1..23 ("0.2" .. "9" seconds).
    static QString delayStepText(int step);
    /// The step whose text is exactly `text`, or 0 when none is.
    static int delayStepFor(const QString& text);

    bool operator==(const Settings&) const = default;
};

} // namespace kalventor::app
