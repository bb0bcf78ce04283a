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

/// Limits of what the settings file holds, shared by the groups below.
namespace settingslimits {
inline constexpr int lessonCount = 60;
inline constexpr int messageCount = 6;
/// Masked-text delimiter that means "none" (character code 255).
inline constexpr char16_t noMaskDelimiter = 0xFF;
} // namespace settingslimits

/// Speed, spacing, level, pitch and the sound devices.
struct SoundSettings {
    /// Pitch value that selects the exam pitch variant instead of a fixed pitch.
    static constexpr int examPitchVariant = -1;

    int speedWpm = 12;
    int characterSpacing = 1;
    int wordSpacing = 1;
    int fineWordSpacing = 0;
    int leadingSpaces = 0;
    int levelDb = -12;
    int notePitchHz = 800;    ///< a multiple of 10 in 100..1500, or examPitchVariant
    int speedCalibration = 1; ///< 0..5
    bool stopSound = false;
    bool clickFiltering = false;
    int inputDevice = -1; ///< -1: the system's choice
    int outputDevice = -1;

    [[nodiscard]] bool examPitch() const { return notePitchHz == examPitchVariant; }
    /// Position of the pitch slider, 0 (1500 Hz) .. 140 (100 Hz).
    [[nodiscard]] int noteSlider() const { return (1500 - notePitchHz) / 10; }
    bool operator==(const SoundSettings&) const = default;
};

/// The main window: language, display mode, places, zoom and the folders last used.
struct WindowSettings {
    QChar language = u'E'; ///< E, D, F, I, P, S or M
    int lastChoice = 1;    ///< the display mode, 1..7
    bool hintsShown = true;
    WindowPlace mainWindowPlace{2, 2};
    WindowSize mainWindowSize;
    WindowPlace zoomWindowPlace{-1, -1};
    bool zoomWindowShown = false;
    bool zoomLowerCase = false;
    QString font = QStringLiteral("NO"); ///< "NO" or the comma-separated font description
    int mainZoomPercent = 100;           ///< 100, 125, 150, 175 or 200
    bool stayOnTop = false;
    bool checkAtStart = false;
    /// The maker's web site: the release list, the software pages and the info window's
    /// link are there.
    QString releaseSite = QStringLiteral("https://www.kalventor.example");
    bool noEncodingWarning = false;
    QString lastFileFolder; ///< empty: the program folder
    QString lastListFolder; ///< empty: the program folder
    bool operator==(const WindowSettings&) const = default;
};

/// Random groups: how many, how long, from which set.
struct RandomSettings {
    /// The set values of the two sets that are not characters.
    static constexpr int examSet = 8;
    static constexpr int vocabularySet = 9;

    int count = 250;
    int groupLength = 5; ///< 2..8, or 0 for random lengths
    MixedGroups mixedGroups = MixedGroups::Off;
    bool addVvvvv = false;
    /// The checked character-set items, 1..9; the last one is the set in force.
    QList<int> sets{6};
    bool lowerCase = false;
    int startDelaySeconds = 0; ///< 0..5
    bool alwaysShowSheet = false;
    bool replay = false;

    /// The character set in force: the last checked item.
    [[nodiscard]] int set() const { return sets.isEmpty() ? 6 : sets.last(); }
    bool operator==(const RandomSettings&) const = default;
};

/// Lessons, chosen characters and the Koch order.
struct LessonSettings {
    static constexpr int kochListLength = 60;

    int page = 1;
    /// Local lessons 1..60 at index 0..59; " " is an empty lesson.
    std::array<QString, settingslimits::lessonCount> local = defaultLessons();
    QString chosenCharacters;
    QString kochList = training::LessonBook::defaultKochOrder();
    bool kochChosen = false;

    static std::array<QString, settingslimits::lessonCount> defaultLessons();
    bool operator==(const LessonSettings&) const = default;
};

struct QuizSettings {
    static constexpr int delayStepCount = 23;

    int delayStep = 17; ///< 1..23, see delayStepText()
    int count = 100;
    bool variableSpeed = false;
    bool variableDelay = false;
    bool shortenDelay = false;
    int resumeDelaySeconds = 0; ///< 0 (off) .. 3
    bool replayWrongCharacter = false;
    bool equalOccurrence = false;
    int okDelaySeconds = 0; ///< 0..2
    bool hideReport = false;

    [[nodiscard]] int delayMs() const;
    /// Text of quiz delay step 1..23 ("0.2" .. "9" seconds).
    static QString delayStepText(int step);
    /// The step whose text is exactly `text`, or 0 when none is.
    static int delayStepFor(const QString& text);
    bool operator==(const QuizSettings&) const = default;
};

struct ExamSettings {
    int type = 0; ///< 0 none, 1 complete, 2 phase 2, 3 phase 3
    bool operator==(const ExamSettings&) const = default;
};

struct VocabularySettings {
    QString file; ///< full path, or empty
    bool operator==(const VocabularySettings&) const = default;
};

/// The monitor display and the decoder's channel and thresholds.
struct MonitorSettings {
    bool lowerCase = false;
    bool filter = false;
    MonitorChannel channel = MonitorChannel::Left;
    int leftThreshold = 64;
    int rightThreshold = 64;
    bool kidsTextControl = false;
    WindowSize kidsWindowSize;
    bool errorCode = false;
    bool unlimitedDash = true;
    bool specialAnsi = false;
    bool special = false;
    bool local = false;
    int chartBarPosition = 0; ///< 0 or 1
    bool operator==(const MonitorSettings&) const = default;
};

/// The band-pass filter of the audio decoder and its window.
struct AudioFilterSettings {
    int centreHz = 800;
    int bandwidthHz = 100;
    bool active = false;
    WindowPlace windowPlace{-1, -1};
    bool operator==(const AudioFilterSettings&) const = default;
};

struct KeyerSettings {
    KeyerPort port = KeyerPort::Mouse;
    KeyerLine dotLine = KeyerLine::Dsr;
    KeyerLine dashLine = KeyerLine::Cts;
    int powerLines = 3; ///< bit 0 DTR, bit 1 RTS; 0 is not stored
    bool powerOn = false;
    bool operator==(const KeyerSettings&) const = default;
};

/// Noise, fading and drift, and where they apply.
struct ImpairmentSettings {
    int noiseLevel = 10;
    int qsbLevel = 10;
    int qsbSpeed = 6;       ///< 2, 6 or 10
    int noiseBandwidth = 8; ///< 1, 2, 4 or 8
    DriftRange drift;
    bool randomNoise = false;
    bool fileNoise = false;
    bool randomQsb = false;
    bool fileQsb = false;
    bool randomDrift = false;
    bool fileDrift = false;
    bool operator==(const ImpairmentSettings&) const = default;
};

/// Keying a transmitter on the serial and parallel ports.
struct TransmitSettings {
    int comPort = 0; ///< 1..19, 0 when none
    /// A serial device typed in rather than found (a pseudo-terminal, rfcomm, by-id...);
    /// `otherComOn` when it is the port chosen, in place of `comPort`.
    QString otherComDevice;
    bool otherComOn = false;
    int pttLines = 0; ///< bit 0 DTR, bit 1 RTS
    int cwLines = 0;
    int txDelayMs = 100; ///< 50..250 in steps of 50
    int lptPort = 0;     ///< 0 none, 1..3
    int lptAddress = 0;  ///< the selected port's address as last shown; 0 when not known
    bool userLptAddressOn = false;
    QString userLptAddressText; ///< hexadecimal digits, or empty
    int cwPin = -1;             ///< 0..3 for pins 1, 14, 16, 17; -1 when none
    std::array<bool, 4> pinNegativeLogic{true, true, false, true};

    /// A serial port is chosen, from the list or typed in.
    [[nodiscard]] bool comChosen() const { return comPort != 0 || otherComOn; }
    /// The user's parallel port address, or 0 when its text is not hexadecimal.
    [[nodiscard]] int userLptAddress() const;
    bool operator==(const TransmitSettings&) const = default;
};

struct InstructorSettings {
    /// A salted hash of the password (or, from an older file, the password in clear until
    /// the program has hashed it); empty when there is none.
    QString password;
    bool maskedFile = false;
    bool maskedRandom = false;
    bool fixedPitch = false;
    bool fixedSpeed = false;
    bool operator==(const InstructorSettings&) const = default;
};

struct TileGameSettings {
    int colour = 1113856;
    int gamesPlayed = 0;
    int gamesWon = 0;
    bool operator==(const TileGameSettings&) const = default;
};

struct RecordingSettings {
    int sampleRate = 22050; ///< 11025 or 22050
    int format = 4;         ///< 1 mono 8 bit, 2 mono 16, 3 stereo 8, 4 stereo 16
    bool mp3 = false;
    bool operator==(const RecordingSettings&) const = default;
};

struct FilePlayerSettings {
    bool spaceAtLineEnd = false;
    bool startPositionByClick = false;
    bool operator==(const FilePlayerSettings&) const = default;
};

struct NewsSettings {
    bool download = false;
    /// The news agency's web site the headline pages are fetched from.
    QString host = QStringLiteral("https://www.afp.com");
    bool operator==(const NewsSettings&) const = default;
};

struct MessageSettings {
    std::array<QString, settingslimits::messageCount> texts{QStringLiteral("73 de TARVEL")};
    bool operator==(const MessageSettings&) const = default;
};

struct BeaconSettings {
    bool on = false;
    bool keyOnlyWhenSending = false;
    QString periodText = QStringLiteral("5");
    QString header;
    bool time = false;
    std::array<bool, settingslimits::messageCount> messages{};
    QString textFile;
    QString end;
    bool operator==(const BeaconSettings&) const = default;
};

/// What typed text goes through: Enter, shortcuts and the masked-text delimiters.
struct TextEntrySettings {
    bool enterStops = false;
    QList<Shortcut> shortcuts;
    QChar maskStart{settingslimits::noMaskDelimiter};
    QChar maskEnd{settingslimits::noMaskDelimiter};

    [[nodiscard]] bool maskedText() const {
        return maskStart != QChar(settingslimits::noMaskDelimiter);
    }
    bool operator==(const TextEntrySettings&) const = default;
};

struct LocalCharacterSettings {
    /// Alphabet-list rows of the local characters: " c  code  comment".
    QStringList rows;
    bool operator==(const LocalCharacterSettings&) const = default;
};

/// Every value the settings file remembers between runs, with the values that hold when the
/// file does not mention them, grouped by the feature that uses them. It only carries
/// values: each feature gets its group pushed at start-up and hands it back at quit. Keys
/// whose meaning is defined by another subsystem (the font description, the hashed
/// instructor password) stay as the text the file holds, so they survive a run untouched.
struct Settings {
    static constexpr int lessonCount = settingslimits::lessonCount;
    static constexpr int messageCount = settingslimits::messageCount;
    static constexpr int maxShortcuts = 26;
    static constexpr int maxLocalCharacters = 26;
    static constexpr int shortcutTextLength = 36;
    static constexpr int localCharacterRowLength = 40;
    /// Longer values are cut when read: a path is the longest value the program writes.
    static constexpr int maxValueLength = 4096;
    /// The longest key of a line this version does not know that is kept.
    static constexpr int maxUnknownKeyLength = 64;
    /// Window corners and sizes are read within this; the screens decide the rest.
    static constexpr int maxWindowCoordinate = 32767;
    static constexpr char16_t noMaskDelimiter = settingslimits::noMaskDelimiter;

    SoundSettings sound;
    WindowSettings window;
    RandomSettings random;
    LessonSettings lessons;
    QuizSettings quiz;
    ExamSettings exam;
    VocabularySettings vocabulary;
    MonitorSettings monitor;
    AudioFilterSettings audioFilter;
    KeyerSettings keyer;
    ImpairmentSettings impairments;
    TransmitSettings transmit;
    InstructorSettings instructor;
    TileGameSettings tileGame;
    RecordingSettings recording;
    FilePlayerSettings filePlayer;
    NewsSettings news;
    MessageSettings messages;
    BeaconSettings beacon;
    TextEntrySettings textEntry;
    LocalCharacterSettings localCharacters;
    /// "KEY=VALUE" lines whose key this version does not know (a later version's, or a
    /// line for the sake of another tool), written back after all others, in their order.
    QStringList unknownLines;

    bool operator==(const Settings&) const = default;
};

} // namespace kalventor::app
