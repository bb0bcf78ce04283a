// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The order of the rows below is the order of the lines in the file.
#include "app/settings/settingskeycodec.h"
#include "app/settings/settingsspecialcodecs.h"

#include <limits>

namespace kalventor::app {

using namespace settingscodecs;

namespace {

using Codecs = std::vector<SettingsKeyCodec>;
using S = Settings;

// Wraps a Latin-1 literal as a QString. Every key in this table is plain ASCII, so the conversion
// keeps each character as it is.
QString k(const char* key) {
    return QString::fromLatin1(key);
}

/// Sound devices are numbered from 0 by the audio library; -1 is its default device.
constexpr int maxDeviceNumber = 255;
// The largest int, used as the top of the game counters' range so that only negative counts fall
// outside it.
constexpr int maxCount = std::numeric_limits<int>::max();

void addSpeedAndRandomKeys(Codecs& c) {
    c.push_back(bounded(k("SPEED"), at(&S::sound, &SoundSettings::speedWpm), 5, 70));
    c.push_back(bounded(k("SPACE"), at(&S::sound, &SoundSettings::characterSpacing), 1, 30));
    c.push_back(bounded(k("SPACEW"), at(&S::sound, &SoundSettings::wordSpacing), 1, 20));
    c.push_back(bounded(k("SPACEWF"), at(&S::sound, &SoundSettings::fineWordSpacing), 0, 6));
    c.push_back(bounded(k("SPACEL"), at(&S::sound, &SoundSettings::leadingSpaces), 0, 10));
    // Each letter is both the text in the file and the stored QChar, so LANGUAGE holds one of the
    // seven single letters.
    std::vector<std::pair<QString, QChar>> languages;
    // A u"" literal is an array that includes its terminating zero, so the loop sees eight
    // char16_t values; the test below drops the zero so it never becomes a choice.
    for (const char16_t letter : u"EDFIPSM") {
        if (letter != 0) {
            languages.emplace_back(QString(QChar(letter)), QChar(letter));
        }
    }
    c.push_back(choice(k("LANGUAGE"), at(&S::window, &WindowSettings::language), languages));
    // LEVEL is in whole decibels, from -15 up to 0.
    c.push_back(bounded(k("LEVEL"), at(&S::sound, &SoundSettings::levelDb), -15, 0));
    c.push_back(bounded(k("RANDOM_COUNT"), at(&S::random, &RandomSettings::count), 5, 1000));
    // The predicate admits 0 or anything from 2 to 8, so a value of 1 or 9 fails it.
    c.push_back(integer(k("WORDS"), at(&S::random, &RandomSettings::groupLength),
                        [](int n) { return n == 0 || (n >= 2 && n <= 8); }));
    c.push_back(choice(k("MIXED"), at(&S::random, &RandomSettings::mixedGroups),
                       {{k("ON"), MixedGroups::NonMixed},
                        {k("CALL"), MixedGroups::CallSigns},
                        {k("OFF"), MixedGroups::Off}}));
    // VVVVV is read with FlagRead::SetOnOn and given the words ON and OFF; LPTX uses the same mode
    // and words.
    c.push_back(flag(k("VVVVV"), at(&S::random, &RandomSettings::addVvvvv), FlagRead::SetOnOn,
                     {k("ON"), k("OFF")}));
    // RANDOM may appear on several lines; its codec writes one RANDOM line for each stored set.
    c.push_back(randomSets());
}

void addMonitorAndQuizKeys(Codecs& c) {
    // COM takes a port number from 0 to 19. keyerPort and finishSettingsRead both test
    // transmit.comChosen() when KEYER names COM.
    c.push_back(integer(k("COM"), at(&S::transmit, &TransmitSettings::comPort), inRange(0, 19)));
    // COMX uses FlagRead::SetOrClear with "1" and an empty string as its words.
    c.push_back(flag(k("COMX"), at(&S::transmit, &TransmitSettings::otherComOn),
                     FlagRead::SetOrClear, {k("1"), QString()}));
    c.push_back(text(k("COMXPATH"), at(&S::transmit, &TransmitSettings::otherComDevice), false));
    c.push_back(flag(k("MONITOR_CASE"), at(&S::monitor, &MonitorSettings::lowerCase),
                     FlagRead::SetOrClear, {k("LOWER"), k("UPPER")}));
    c.push_back(flag(k("MONITOR_FILTER"), at(&S::monitor, &MonitorSettings::filter)));
    c.push_back(choice(k("MONITOR_CHANNEL"), at(&S::monitor, &MonitorSettings::channel),
                       {{k("LEFT"), MonitorChannel::Left},
                        {k("RIGHT"), MonitorChannel::Right},
                        {k("ELKEYN"), MonitorChannel::ElKeyN},
                        {k("ELKEYR"), MonitorChannel::ElKeyR},
                        {k("SIMPLEKEY"), MonitorChannel::SimpleKey},
                        {k("CTRLKEY"), MonitorChannel::CtrlKey}}));
    c.push_back(
        bounded(k("LEFT_THRESHOLD"), at(&S::monitor, &MonitorSettings::leftThreshold), 0, 127));
    c.push_back(
        bounded(k("RIGHT_THRESHOLD"), at(&S::monitor, &MonitorSettings::rightThreshold), 0, 127));
    c.push_back(
        bounded(k("NOISE_LEVEL"), at(&S::impairments, &ImpairmentSettings::noiseLevel), 0, 20));
    c.push_back(bounded(k("QSB_LEVEL"), at(&S::impairments, &ImpairmentSettings::qsbLevel), 0, 20));
    // Only 2, 6 and 10 pass the test, and the last argument, 6, is itself one of them.
    c.push_back(withFallback(
        k("QSB_SPEED"), at(&S::impairments, &ImpairmentSettings::qsbSpeed),
        [](int n) { return n == 2 || n == 6 || n == 10; }, 6));
    // Only 1, 2, 4 and 8 pass. The fallback argument 8 is the largest of them, and the extra false
    // goes to withFallback as given.
    c.push_back(withFallback(
        k("NOISE_BW"), at(&S::impairments, &ImpairmentSettings::noiseBandwidth),
        [](int n) { return n == 1 || n == 2 || n == 4 || n == 8; }, 8, false));
    // NOTE and DELAY need rounding and special texts, so they use the hand-written codecs
    // notePitch and quizDelay instead of the generic helpers.
    c.push_back(notePitch());
    c.push_back(quizDelay());
    c.push_back(withFallback(k("PAGE"), at(&S::lessons, &LessonSettings::page), inRange(1, 3), 1));
    c.push_back(bounded(k("QUIZ_COUNT"), at(&S::quiz, &QuizSettings::count), 5, 1000));
    // SPEED_ADJUST and DELAY_ADJUST use FlagRead::AnyValueSets, with ON as their only given word.
    c.push_back(flag(k("SPEED_ADJUST"), at(&S::quiz, &QuizSettings::variableSpeed),
                     FlagRead::AnyValueSets, {k("ON"), {}}));
    c.push_back(flag(k("DELAY_ADJUST"), at(&S::quiz, &QuizSettings::variableDelay),
                     FlagRead::AnyValueSets, {k("ON"), {}}));
    c.push_back(randomStartDelay());
    c.push_back(shortcuts());
    c.push_back(messages());
}

void addPortAndWindowKeys(Codecs& c) {
    // PTT and CW each take a value from 0 to 3.
    c.push_back(integer(k("PTT"), at(&S::transmit, &TransmitSettings::pttLines), inRange(0, 3)));
    c.push_back(integer(k("CW"), at(&S::transmit, &TransmitSettings::cwLines), inRange(0, 3)));
    // TXDELAY goes through txDelay, which snaps any number to one of five steps 50 ms apart.
    c.push_back(txDelay());
    c.push_back(integer(k("LPT"), at(&S::transmit, &TransmitSettings::lptPort), inRange(0, 3)));
    // ADLPT is written only while LPT is non-zero. LPTX and ADLPTX are separate keys for an
    // address the user types.
    c.push_back(lptAddress());
    c.push_back(flag(k("LPTX"), at(&S::transmit, &TransmitSettings::userLptAddressOn),
                     FlagRead::SetOnOn, {k("ON"), k("OFF")}));
    c.push_back(userLptAddress());
    // The LOGIC reader only records the N/P choice in the read state. finishSettingsRead applies
    // it to the pin after all lines have been read, so PIN may come before or after LOGIC in a
    // file.
    c.push_back(integer(k("PIN"), at(&S::transmit, &TransmitSettings::cwPin), inRange(0, 3)));
    c.push_back(pinLogic());
    c.push_back(text(k("MDPINT"), at(&S::instructor, &InstructorSettings::password)));
    c.push_back(flag(k("INSTMF"), at(&S::instructor, &InstructorSettings::maskedFile)));
    c.push_back(flag(k("INSTMR"), at(&S::instructor, &InstructorSettings::maskedRandom)));
    c.push_back(flag(k("INSTFN"), at(&S::instructor, &InstructorSettings::fixedPitch)));
    c.push_back(flag(k("INSTFS"), at(&S::instructor, &InstructorSettings::fixedSpeed)));
    // Input and output device numbers share the range from -1 to maxDeviceNumber.
    c.push_back(integer(k("ISOUND"), at(&S::sound, &SoundSettings::inputDevice),
                        inRange(-1, maxDeviceNumber)));
    c.push_back(integer(k("OSOUND"), at(&S::sound, &SoundSettings::outputDevice),
                        inRange(-1, maxDeviceNumber)));
    c.push_back(flag(k("LCASE"), at(&S::random, &RandomSettings::lowerCase)));
    c.push_back(
        flag(k("ZCASE"), at(&S::window, &WindowSettings::zoomLowerCase), FlagRead::SetOrClear));
    c.push_back(text(k("LISTW"), at(&S::vocabulary, &VocabularySettings::file)));
    // LASTCHOICE admits 1 to 7 and passes 1 as its fallback argument.
    c.push_back(withFallback(k("LASTCHOICE"), at(&S::window, &WindowSettings::lastChoice),
                             inRange(1, 7), 1));
    c.push_back(
        flag(k("HINTS"), at(&S::window, &WindowSettings::hintsShown), FlagRead::ClearOnOff));
    // Window places are written as "top,left". On read, each part is clamped to plus or minus
    // Settings::maxWindowCoordinate. FILTERPOS uses the same format for the audio filter window.
    c.push_back(windowPlace(k("WINPOS"), at(&S::window, &WindowSettings::mainWindowPlace)));
    c.push_back(windowPlace(k("ZOOMPOS"), at(&S::window, &WindowSettings::zoomWindowPlace)));
    c.push_back(
        windowPlace(k("FILTERPOS"), at(&S::audioFilter, &AudioFilterSettings::windowPlace)));
    c.push_back(flag(k("SHEET"), at(&S::random, &RandomSettings::alwaysShowSheet)));
    // DRIFT packs three numbers into one line: the amount, the upper frequency and the lower
    // frequency.
    c.push_back(driftRange());
    // The filter centre is limited to 500 through 1500 Hz, and the bandwidth below to 50 through
    // 400 Hz.
    c.push_back(
        bounded(k("AFCENTER"), at(&S::audioFilter, &AudioFilterSettings::centreHz), 500, 1500));
    c.push_back(
        bounded(k("AFBW"), at(&S::audioFilter, &AudioFilterSettings::bandwidthHz), 50, 400));
    c.push_back(flag(k("AFACTIVE"), at(&S::audioFilter, &AudioFilterSettings::active)));
}

void addOptionKeys(Codecs& c) {
    c.push_back(flag(k("BR_NOISE"), at(&S::impairments, &ImpairmentSettings::randomNoise)));
    c.push_back(flag(k("BF_NOISE"), at(&S::impairments, &ImpairmentSettings::fileNoise)));
    c.push_back(flag(k("BR_QSB"), at(&S::impairments, &ImpairmentSettings::randomQsb)));
    c.push_back(flag(k("BF_QSB"), at(&S::impairments, &ImpairmentSettings::fileQsb)));
    c.push_back(flag(k("BR_DRIFT"), at(&S::impairments, &ImpairmentSettings::randomDrift)));
    c.push_back(flag(k("BF_DRIFT"), at(&S::impairments, &ImpairmentSettings::fileDrift)));
    c.push_back(flag(k("ABORTDELAY"), at(&S::quiz, &QuizSettings::shortenDelay)));
    // The file text of each RESUMEDELAY choice is the digit of its stored seconds, from 0 to 3.
    c.push_back(choice(k("RESUMEDELAY"), at(&S::quiz, &QuizSettings::resumeDelaySeconds),
                       {{k("0"), 0}, {k("1"), 1}, {k("2"), 2}, {k("3"), 3}}));
    c.push_back(flag(k("QUIZERROR"), at(&S::quiz, &QuizSettings::replayWrongCharacter)));
    c.push_back(flag(k("QUIZPSEUDO"), at(&S::quiz, &QuizSettings::equalOccurrence)));
    c.push_back(text(k("FONT"), at(&S::window, &WindowSettings::font)));
    // JONGCOLOR admits any value from 0 to 0xFFFFFF, which is any number that fits in 24 bits, and
    // passes 1113856 as its fallback argument.
    c.push_back(withFallback(k("JONGCOLOR"), at(&S::tileGame, &TileGameSettings::colour),
                             inRange(0, 0xFFFFFF), 1113856));
    // Both counters range over every non-negative int up to maxCount.
    c.push_back(
        bounded(k("JONGPLAYED"), at(&S::tileGame, &TileGameSettings::gamesPlayed), 0, maxCount));
    c.push_back(bounded(k("JONGWON"), at(&S::tileGame, &TileGameSettings::gamesWon), 0, maxCount));
    // KEYER's line follows COM in the table. Its reader falls back to MOUSE when it names COM but
    // no COM port has been chosen by then.
    c.push_back(keyerPort());
    // DOTKEYER and DASHKEYER share this one list, so both map the same three names: DSR, CTS and
    // DCD.
    const std::vector<std::pair<QString, KeyerLine>> lines{
        {k("DSR"), KeyerLine::Dsr}, {k("CTS"), KeyerLine::Cts}, {k("DCD"), KeyerLine::Dcd}};
    c.push_back(choice(k("DOTKEYER"), at(&S::keyer, &KeyerSettings::dotLine), lines));
    c.push_back(choice(k("DASHKEYER"), at(&S::keyer, &KeyerSettings::dashLine), lines));
    c.push_back(keyerPower());
    c.push_back(flag(k("MONPTT"), at(&S::keyer, &KeyerSettings::powerOn)));
    c.push_back(flag(k("ZOOM"), at(&S::window, &WindowSettings::zoomWindowShown)));
    // WINDIM and WINKID differ only in BadPart. For a value such as "abc,300", WINDIM keeps its
    // old height while WINKID sets the height to 0. Both read 300 for the width, clamped to
    // 0..maxWindowCoordinate.
    c.push_back(
        windowSize(k("WINDIM"), at(&S::window, &WindowSettings::mainWindowSize), BadPart::Ignored));
    c.push_back(
        windowSize(k("WINKID"), at(&S::monitor, &MonitorSettings::kidsWindowSize), BadPart::Zero));
    c.push_back(integer(k("TYPEXAM"), at(&S::exam, &ExamSettings::type), inRange(0, 3)));
    c.push_back(flag(k("SPACEFILE"), at(&S::filePlayer, &FilePlayerSettings::spaceAtLineEnd)));
    c.push_back(flag(k("POSFILE"), at(&S::filePlayer, &FilePlayerSettings::startPositionByClick)));
    c.push_back(flag(k("AFPNEWS"), at(&S::news, &NewsSettings::download)));
    c.push_back(text(k("AFPHOST"), at(&S::news, &NewsSettings::host)));
    c.push_back(flag(k("MONTEXT"), at(&S::monitor, &MonitorSettings::kidsTextControl)));
}

void addMonitorOptionAndKochKeys(Codecs& c) {
    c.push_back(flag(k("MONERROR"), at(&S::monitor, &MonitorSettings::errorCode)));
    c.push_back(
        flag(k("MONDASH"), at(&S::monitor, &MonitorSettings::unlimitedDash), FlagRead::ClearOnOff));
    c.push_back(flag(k("MONCARSPEANSI"), at(&S::monitor, &MonitorSettings::specialAnsi)));
    c.push_back(flag(k("MONCARSPE"), at(&S::monitor, &MonitorSettings::special)));
    c.push_back(flag(k("MONCARLOC"), at(&S::monitor, &MonitorSettings::local)));
    c.push_back(
        flag(k("VERSTART"), at(&S::window, &WindowSettings::checkAtStart), FlagRead::SetOrClear));
    c.push_back(text(k("VERHOST"), at(&S::window, &WindowSettings::releaseSite)));
    // The stored number is the file text divided by ten, so "20" reads as 2.
    c.push_back(choice(k("QUIZOKDELAY"), at(&S::quiz, &QuizSettings::okDelaySeconds),
                       {{k("00"), 0}, {k("10"), 1}, {k("20"), 2}}));
    // SPEEDCALVALUE is a single digit from 0 to 5, stored as that number.
    c.push_back(
        choice(k("SPEEDCALVALUE"), at(&S::sound, &SoundSettings::speedCalibration),
               {{k("0"), 0}, {k("1"), 1}, {k("2"), 2}, {k("3"), 3}, {k("4"), 4}, {k("5"), 5}}));
    // MONIALPHA is an integer limited to 0 or 1, not a flag.
    c.push_back(integer(k("MONIALPHA"), at(&S::monitor, &MonitorSettings::chartBarPosition),
                        inRange(0, 1)));
    c.push_back(flagWhenOn(k("STOPSOUND"), at(&S::sound, &SoundSettings::stopSound)));
    c.push_back(flagWhenOn(k("ENTERSTOP"), at(&S::textEntry, &TextEntrySettings::enterStops)));
    c.push_back(chosenCharacters());
    c.push_back(maskDelimiters());
    c.push_back(kochList());
    // KOCHCHOICE uses FlagRead::SetOnOn, with Y as its first word and an empty second one.
    c.push_back(flag(k("KOCHCHOICE"), at(&S::lessons, &LessonSettings::kochChosen),
                     FlagRead::SetOnOn, {k("Y"), {}}));
    // Only the two sample rates 11025 and 22050 pass.
    c.push_back(integer(k("WAVFREQ"), at(&S::recording, &RecordingSettings::sampleRate),
                        [](int n) { return n == 11025 || n == 22050; }));
    // MONOSTER admits 1 to 4 and passes 4 as its fallback argument.
    c.push_back(withFallback(k("MONOSTER"), at(&S::recording, &RecordingSettings::format),
                             inRange(1, 4), 4));
    c.push_back(flagWhenOn(k("MP3"), at(&S::recording, &RecordingSettings::mp3)));
    // MAINZOOM is written only when the zoom differs from 100, and 100 itself does not pass its
    // reader's test.
    c.push_back(mainZoom());
    c.push_back(flagWhenOn(k("QUIZMASK"), at(&S::quiz, &QuizSettings::hideReport)));
}

void addBeaconAndListKeys(Codecs& c) {
    c.push_back(flagWhenOn(k("BEACON"), at(&S::beacon, &BeaconSettings::on)));
    c.push_back(flagWhenOn(k("BEACONKEY"), at(&S::beacon, &BeaconSettings::keyOnlyWhenSending)));
    c.push_back(text(k("BPERTIME"), at(&S::beacon, &BeaconSettings::periodText)));
    c.push_back(text(k("BHEADER"), at(&S::beacon, &BeaconSettings::header), false));
    c.push_back(flagWhenOn(k("BTIME"), at(&S::beacon, &BeaconSettings::time)));
    // There is one codec per beacon message slot, keyed BMSG1 onward, so the codec for index 0
    // owns the key BMSG1.
    for (int i = 0; i < Settings::messageCount; ++i) {
        c.push_back(beaconMessage(i));
    }
    // BTEXT, BEND and the two folder keys below pass false as the text helper's extra argument, as
    // BHEADER and COMXPATH do.
    c.push_back(text(k("BTEXT"), at(&S::beacon, &BeaconSettings::textFile), false));
    c.push_back(text(k("BEND"), at(&S::beacon, &BeaconSettings::end), false));
    c.push_back(flagWhenOn(k("WARNANSI"), at(&S::window, &WindowSettings::noEncodingWarning)));
    c.push_back(text(k("DIRLASTFILE"), at(&S::window, &WindowSettings::lastFileFolder), false));
    c.push_back(text(k("DIRLASTLIST"), at(&S::window, &WindowSettings::lastListFolder), false));
    c.push_back(flag(k("STAYONTOP"), at(&S::window, &WindowSettings::stayOnTop)));
    // LESSON puts each line into the slot numbered after its " #" mark. LOCAL_CHAR instead counts
    // its lines in SettingsReadState.
    c.push_back(lessons());
    c.push_back(flagWhenOn(k("TUNEQ"), at(&S::sound, &SoundSettings::clickFiltering)));
    c.push_back(flagWhenOn(k("REPLAYRANDOM"), at(&S::random, &RandomSettings::replay)));
    c.push_back(localCharacters());
}

// The six groups are appended in a fixed sequence. The final order is therefore the group order,
// with each group's own push_back order inside it.
Codecs buildCodecs() {
    Codecs codecs;
    addSpeedAndRandomKeys(codecs);
    addMonitorAndQuizKeys(codecs);
    addPortAndWindowKeys(codecs);
    addOptionKeys(codecs);
    addMonitorOptionAndKochKeys(codecs);
    addBeaconAndListKeys(codecs);
    return codecs;
}

} // namespace

// The table is built on the first call and kept in a function-local static, whose initialization
// C++ makes thread-safe. Every later call returns the same vector.
const std::vector<SettingsKeyCodec>& settingsKeyCodecs() {
    static const Codecs codecs = buildCodecs();
    return codecs;
}

// Runs once every line has been read, for the checks that depend on lines whose relative order is
// not fixed.
void finishSettingsRead(Settings& settings, const SettingsReadState& state) {
    // a later COM line may have taken away the port a serial keyer was read with
    if (settings.keyer.port == KeyerPort::Com && !settings.transmit.comChosen()) {
        // Mouse is the same fallback the KEYER reader uses, so the result is the same whether COM
        // came before or after KEYER.
        settings.keyer.port = KeyerPort::Mouse;
    }
    // the logic box belongs to the pin, which may be named after the LOGIC line
    if (state.negativeLogic && settings.transmit.cwPin >= 0 && settings.transmit.cwPin < 4) {
        // The optional is tested for holding a value, not for its truth. The LOGIC reader sets it
        // for N and for any other text, so a P line stores false here. The 0..3 check matches the
        // range the LOGIC writer checks before indexing.
        settings.transmit.pinNegativeLogic.at(static_cast<std::size_t>(settings.transmit.cwPin)) =
            *state.negativeLogic;
    }
}

} // namespace kalventor::app
