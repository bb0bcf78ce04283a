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

QString k(const char* key) {
    return QString::fromLatin1(key);
}

/// Sound devices are numbered from 0 by the audio library; -1 is its default device.
constexpr int maxDeviceNumber = 255;
constexpr int maxCount = std::numeric_limits<int>::max();

void addSpeedAndRandomKeys(Codecs& c) {
    c.push_back(bounded(k("SPEED"), &S::speedWpm, 5, 70));
    c.push_back(bounded(k("SPACE"), &S::characterSpacing, 1, 30));
    c.push_back(bounded(k("SPACEW"), &S::wordSpacing, 1, 20));
    c.push_back(bounded(k("SPACEWF"), &S::fineWordSpacing, 0, 6));
    c.push_back(bounded(k("SPACEL"), &S::leadingSpaces, 0, 10));
    std::vector<std::pair<QString, QChar>> languages;
    for (const char16_t letter : u"EDFIPSM") {
        if (letter != 0) {
            languages.emplace_back(QString(QChar(letter)), QChar(letter));
        }
    }
    c.push_back(choice<QChar>(k("LANGUAGE"), &S::language, languages));
    c.push_back(bounded(k("LEVEL"), &S::levelDb, -15, 0));
    c.push_back(bounded(k("RANDOM_COUNT"), &S::randomCount, 5, 1000));
    c.push_back(
        integer(k("WORDS"), &S::groupLength, [](int n) { return n == 0 || (n >= 2 && n <= 8); }));
    c.push_back(choice<MixedGroups>(k("MIXED"), &S::mixedGroups,
                                    {{k("ON"), MixedGroups::NonMixed},
                                     {k("CALL"), MixedGroups::CallSigns},
                                     {k("OFF"), MixedGroups::Off}}));
    c.push_back(flag(k("VVVVV"), &S::addVvvvv, FlagRead::SetOnOn, {k("ON"), k("OFF")}));
    c.push_back(randomSets());
}

void addMonitorAndQuizKeys(Codecs& c) {
    c.push_back(integer(k("COM"), &S::comPort, inRange(0, 19)));
    c.push_back(flag(k("MONITOR_CASE"), &S::monitorLowerCase, FlagRead::SetOrClear,
                     {k("LOWER"), k("UPPER")}));
    c.push_back(flag(k("MONITOR_FILTER"), &S::monitorFilter));
    c.push_back(choice<MonitorChannel>(k("MONITOR_CHANNEL"), &S::monitorChannel,
                                       {{k("LEFT"), MonitorChannel::Left},
                                        {k("RIGHT"), MonitorChannel::Right},
                                        {k("ELKEYN"), MonitorChannel::ElKeyN},
                                        {k("ELKEYR"), MonitorChannel::ElKeyR},
                                        {k("SIMPLEKEY"), MonitorChannel::SimpleKey},
                                        {k("CTRLKEY"), MonitorChannel::CtrlKey}}));
    c.push_back(bounded(k("LEFT_THRESHOLD"), &S::leftThreshold, 0, 127));
    c.push_back(bounded(k("RIGHT_THRESHOLD"), &S::rightThreshold, 0, 127));
    c.push_back(bounded(k("NOISE_LEVEL"), &S::noiseLevel, 0, 20));
    c.push_back(bounded(k("QSB_LEVEL"), &S::qsbLevel, 0, 20));
    c.push_back(withFallback(
        k("QSB_SPEED"), &S::qsbSpeed, [](int n) { return n == 2 || n == 6 || n == 10; }, 6));
    c.push_back(withFallback(
        k("NOISE_BW"), &S::noiseBandwidth,
        [](int n) { return n == 1 || n == 2 || n == 4 || n == 8; }, 8, false));
    c.push_back(notePitch());
    c.push_back(quizDelay());
    c.push_back(withFallback(k("PAGE"), &S::lessonPage, inRange(1, 3), 1));
    c.push_back(bounded(k("QUIZ_COUNT"), &S::quizCount, 5, 1000));
    c.push_back(flag(k("SPEED_ADJUST"), &S::variableSpeed, FlagRead::AnyValueSets, {k("ON"), {}}));
    c.push_back(flag(k("DELAY_ADJUST"), &S::variableDelay, FlagRead::AnyValueSets, {k("ON"), {}}));
    c.push_back(randomStartDelay());
    c.push_back(shortcuts());
    c.push_back(messages());
}

void addPortAndWindowKeys(Codecs& c) {
    c.push_back(integer(k("PTT"), &S::pttLines, inRange(0, 3)));
    c.push_back(integer(k("CW"), &S::cwLines, inRange(0, 3)));
    c.push_back(txDelay());
    c.push_back(integer(k("LPT"), &S::lptPort, inRange(0, 3)));
    c.push_back(lptAddress());
    c.push_back(flag(k("LPTX"), &S::userLptAddressOn, FlagRead::SetOnOn, {k("ON"), k("OFF")}));
    c.push_back(userLptAddress());
    c.push_back(integer(k("PIN"), &S::cwPin, inRange(0, 3)));
    c.push_back(pinLogic());
    c.push_back(text(k("MDPINT"), &S::instructorPasswordScrambled));
    c.push_back(flag(k("INSTMF"), &S::instructorMaskedFile));
    c.push_back(flag(k("INSTMR"), &S::instructorMaskedRandom));
    c.push_back(flag(k("INSTFN"), &S::instructorFixedPitch));
    c.push_back(flag(k("INSTFS"), &S::instructorFixedSpeed));
    c.push_back(integer(k("ISOUND"), &S::inputDevice, inRange(-1, maxDeviceNumber)));
    c.push_back(integer(k("OSOUND"), &S::outputDevice, inRange(-1, maxDeviceNumber)));
    c.push_back(flag(k("LCASE"), &S::lowercaseRandom));
    c.push_back(flag(k("ZCASE"), &S::zoomLowerCase, FlagRead::SetOrClear));
    c.push_back(text(k("LISTW"), &S::vocabularyFile));
    c.push_back(withFallback(k("LASTCHOICE"), &S::lastChoice, inRange(1, 7), 1));
    c.push_back(flag(k("HINTS"), &S::hintsShown, FlagRead::ClearOnOff));
    c.push_back(windowPlace(k("WINPOS"), &S::mainWindowPlace));
    c.push_back(windowPlace(k("ZOOMPOS"), &S::zoomWindowPlace));
    c.push_back(windowPlace(k("FILTERPOS"), &S::filterWindowPlace));
    c.push_back(flag(k("SHEET"), &S::alwaysShowSheet));
    c.push_back(driftRange());
    c.push_back(bounded(k("AFCENTER"), &S::audioFilterCentreHz, 500, 1500));
    c.push_back(bounded(k("AFBW"), &S::audioFilterBandwidthHz, 50, 400));
    c.push_back(flag(k("AFACTIVE"), &S::audioFilterActive));
}

void addOptionKeys(Codecs& c) {
    c.push_back(flag(k("BR_NOISE"), &S::randomNoise));
    c.push_back(flag(k("BF_NOISE"), &S::fileNoise));
    c.push_back(flag(k("BR_QSB"), &S::randomQsb));
    c.push_back(flag(k("BF_QSB"), &S::fileQsb));
    c.push_back(flag(k("BR_DRIFT"), &S::randomDrift));
    c.push_back(flag(k("BF_DRIFT"), &S::fileDrift));
    c.push_back(flag(k("ABORTDELAY"), &S::shortenDelay));
    c.push_back(choice<int>(k("RESUMEDELAY"), &S::resumeDelaySeconds,
                            {{k("0"), 0}, {k("1"), 1}, {k("2"), 2}, {k("3"), 3}}));
    c.push_back(flag(k("QUIZERROR"), &S::replayWrongCharacter));
    c.push_back(flag(k("QUIZPSEUDO"), &S::equalOccurrence));
    c.push_back(text(k("FONT"), &S::font));
    c.push_back(withFallback(k("JONGCOLOR"), &S::tileColour, inRange(0, 0xFFFFFF), 1113856));
    c.push_back(bounded(k("JONGPLAYED"), &S::tileGamesPlayed, 0, maxCount));
    c.push_back(bounded(k("JONGWON"), &S::tileGamesWon, 0, maxCount));
    c.push_back(keyerPort());
    const std::vector<std::pair<QString, KeyerLine>> lines{
        {k("DSR"), KeyerLine::Dsr}, {k("CTS"), KeyerLine::Cts}, {k("DCD"), KeyerLine::Dcd}};
    c.push_back(choice<KeyerLine>(k("DOTKEYER"), &S::dotLine, lines));
    c.push_back(choice<KeyerLine>(k("DASHKEYER"), &S::dashLine, lines));
    c.push_back(keyerPower());
    c.push_back(flag(k("MONPTT"), &S::keyerPowerOn));
    c.push_back(flag(k("ZOOM"), &S::zoomWindowShown));
    c.push_back(windowSize(k("WINDIM"), &S::mainWindowSize, BadPart::Ignored));
    c.push_back(windowSize(k("WINKID"), &S::kidsWindowSize, BadPart::Zero));
    c.push_back(integer(k("TYPEXAM"), &S::examType, inRange(0, 3)));
    c.push_back(flag(k("SPACEFILE"), &S::spaceAtLineEnd));
    c.push_back(flag(k("POSFILE"), &S::startPositionByClick));
    c.push_back(flag(k("AFPNEWS"), &S::newsDownload));
    c.push_back(flag(k("MONTEXT"), &S::kidsTextControl));
}

void addMonitorOptionAndKochKeys(Codecs& c) {
    c.push_back(flag(k("MONERROR"), &S::monitorErrorCode));
    c.push_back(flag(k("MONDASH"), &S::unlimitedDash, FlagRead::ClearOnOff));
    c.push_back(flag(k("MONCARSPEANSI"), &S::monitorSpecialAnsi));
    c.push_back(flag(k("MONCARSPE"), &S::monitorSpecial));
    c.push_back(flag(k("MONCARLOC"), &S::monitorLocal));
    c.push_back(flag(k("VERSTART"), &S::checkAtStart, FlagRead::SetOrClear));
    c.push_back(choice<int>(k("QUIZOKDELAY"), &S::quizOkDelaySeconds,
                            {{k("00"), 0}, {k("10"), 1}, {k("20"), 2}}));
    c.push_back(choice<int>(
        k("SPEEDCALVALUE"), &S::speedCalibration,
        {{k("0"), 0}, {k("1"), 1}, {k("2"), 2}, {k("3"), 3}, {k("4"), 4}, {k("5"), 5}}));
    c.push_back(integer(k("MONIALPHA"), &S::chartBarPosition, inRange(0, 1)));
    c.push_back(flagWhenOn(k("STOPSOUND"), &S::stopSound));
    c.push_back(flagWhenOn(k("ENTERSTOP"), &S::enterStops));
    c.push_back(chosenCharacters());
    c.push_back(maskDelimiters());
    c.push_back(kochList());
    c.push_back(flag(k("KOCHCHOICE"), &S::kochChosen, FlagRead::SetOnOn, {k("Y"), {}}));
    c.push_back(
        integer(k("WAVFREQ"), &S::wavSampleRate, [](int n) { return n == 11025 || n == 22050; }));
    c.push_back(withFallback(k("MONOSTER"), &S::wavFormat, inRange(1, 4), 4));
    c.push_back(flagWhenOn(k("MP3"), &S::mp3));
    c.push_back(mainZoom());
    c.push_back(flagWhenOn(k("QUIZMASK"), &S::quizHideReport));
}

void addBeaconAndListKeys(Codecs& c) {
    c.push_back(flagWhenOn(k("BEACON"), &S::beaconOn));
    c.push_back(flagWhenOn(k("BEACONKEY"), &S::beaconKeyOnlyWhenSending));
    c.push_back(text(k("BPERTIME"), &S::beaconPeriodText));
    c.push_back(text(k("BHEADER"), &S::beaconHeader, false));
    c.push_back(flagWhenOn(k("BTIME"), &S::beaconTime));
    for (int i = 0; i < Settings::messageCount; ++i) {
        c.push_back(beaconMessage(i));
    }
    c.push_back(text(k("BTEXT"), &S::beaconTextFile, false));
    c.push_back(text(k("BEND"), &S::beaconEnd, false));
    c.push_back(flagWhenOn(k("WARNANSI"), &S::noEncodingWarning));
    c.push_back(text(k("DIRLASTFILE"), &S::lastFileFolder, false));
    c.push_back(text(k("DIRLASTLIST"), &S::lastListFolder, false));
    c.push_back(flag(k("STAYONTOP"), &S::stayOnTop));
    c.push_back(lessons());
    c.push_back(flagWhenOn(k("TUNEQ"), &S::clickFiltering));
    c.push_back(flagWhenOn(k("REPLAYRANDOM"), &S::replayRandom));
    c.push_back(localCharacters());
}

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

const std::vector<SettingsKeyCodec>& settingsKeyCodecs() {
    static const Codecs codecs = buildCodecs();
    return codecs;
}

void finishSettingsRead(Settings& settings, const SettingsReadState& state) {
    // the logic box belongs to the pin, which may be named after the LOGIC line
    if (state.negativeLogic && settings.cwPin >= 0 && settings.cwPin < 4) {
        settings.pinNegativeLogic.at(static_cast<std::size_t>(settings.cwPin)) =
            *state.negativeLogic;
    }
}

} // namespace kalventor::app
