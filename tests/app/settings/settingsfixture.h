// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/settings/settings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalventor::app::testing {

/// The whole content of a file, or nothing when it cannot be read.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes a file whole; false when it could not be.
inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readTestData(const QString& name) {
    QFile file(QStringLiteral(SETTINGS_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs `check` without the rights of root, so that file permissions hold as they do for
/// a user: as root, in a child process that has given them up (the folders it needs must
/// be open to everyone); otherwise right here. True when the check passed.
inline bool withoutRoot(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

/// Files may grow only to `bytes` while it lives: a full disk, as the writer sees it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousAction = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousAction);
    }

private:
    rlimit m_previous{};
    void (*m_previousAction)(int) = nullptr;
};

/// Every key away from its default: the values of data/allkeys.ini.
inline Settings everyKeyChanged() {
    Settings s;
    s.speedWpm = 25;
    s.characterSpacing = 3;
    s.wordSpacing = 4;
    s.fineWordSpacing = 2;
    s.leadingSpaces = 5;
    s.language = u'F';
    s.levelDb = -6;
    s.randomCount = 500;
    s.groupLength = 0;
    s.mixedGroups = MixedGroups::CallSigns;
    s.addVvvvv = true;
    s.randomSets = {8, 7};
    s.comPort = 3;
    s.monitorLowerCase = true;
    s.monitorFilter = true;
    s.monitorChannel = MonitorChannel::ElKeyR;
    s.leftThreshold = 100;
    s.rightThreshold = 12;
    s.noiseLevel = 15;
    s.qsbLevel = 3;
    s.qsbSpeed = 10;
    s.noiseBandwidth = 2;
    s.notePitchHz = 650;
    s.delayStep = 10;
    s.lessonPage = 2;
    s.quizCount = 40;
    s.variableSpeed = true;
    s.variableDelay = true;
    s.randomStartDelaySeconds = 3;
    s.shortcuts = {{u'#', QStringLiteral("CQ CQ DE F6XYZ")},
                   {QChar(0xE9), QString::fromUtf8("TEST é")}};
    s.messages = {QString::fromUtf8("QRL? €"), QString::fromUtf8("73 = été")};
    s.pttLines = 1;
    s.cwLines = 2;
    s.txDelayMs = 200;
    s.lptPort = 2;
    s.lptAddress = 0x278;
    s.userLptAddressOn = true;
    s.userLptAddressText = QStringLiteral("03BC");
    s.cwPin = 2;
    s.pinNegativeLogic = {true, true, true, true};
    s.instructorPasswordScrambled = QStringLiteral("Xq7!p");
    s.instructorMaskedFile = s.instructorMaskedRandom = true;
    s.instructorFixedPitch = s.instructorFixedSpeed = true;
    s.inputDevice = 2;
    s.outputDevice = 1;
    s.lowercaseRandom = s.zoomLowerCase = true;
    s.vocabularyFile = QString::fromUtf8("/home/user/mots été.txt");
    s.lastChoice = 5;
    s.hintsShown = false;
    s.mainWindowPlace = {100, 200};
    s.zoomWindowPlace = {50, 60};
    s.filterWindowPlace = {70, 80};
    s.alwaysShowSheet = true;
    s.drift = {20, 1200, 400};
    s.audioFilterCentreHz = 700;
    s.audioFilterBandwidthHz = 200;
    s.audioFilterActive = true;
    s.randomNoise = s.fileNoise = s.randomQsb = s.fileQsb = s.randomDrift = s.fileDrift = true;
    s.shortenDelay = true;
    s.resumeDelaySeconds = 2;
    s.replayWrongCharacter = s.equalOccurrence = true;
    s.font = QStringLiteral("Courier New,12,96,-16,0,0,1,1");
    s.tileColour = 255;
    s.tileGamesPlayed = 7;
    s.tileGamesWon = 3;
    s.keyerPort = KeyerPort::Com;
    s.dotLine = KeyerLine::Dcd;
    s.dashLine = KeyerLine::Dsr;
    s.keyerPowerLines = 2;
    s.keyerPowerOn = s.zoomWindowShown = true;
    s.mainWindowSize = {600, 800};
    s.kidsWindowSize = {700, 1000};
    s.examType = 2;
    s.spaceAtLineEnd = s.startPositionByClick = s.newsDownload = s.kidsTextControl = true;
    s.monitorErrorCode = true;
    s.unlimitedDash = false;
    s.monitorSpecialAnsi = s.monitorSpecial = s.monitorLocal = true;
    s.checkAtStart = true;
    s.quizOkDelaySeconds = 2;
    s.speedCalibration = 4;
    s.chartBarPosition = 1;
    s.stopSound = s.enterStops = true;
    s.chosenCharacters = QString::fromUtf8("abcé");
    s.maskStart = u'[';
    s.maskEnd = u']';
    s.kochList = QStringLiteral("kmrsu");
    s.kochChosen = true;
    s.wavSampleRate = 11025;
    s.wavFormat = 2;
    s.mp3 = true;
    s.mainZoomPercent = 150;
    s.quizHideReport = true;
    s.beaconOn = s.beaconKeyOnlyWhenSending = true;
    s.beaconPeriodText = QStringLiteral("10");
    s.beaconHeader = QStringLiteral("VVV DE F6XYZ");
    s.beaconTime = true;
    s.beaconMessages = {true, false, true, false, false, true};
    s.beaconTextFile = QStringLiteral("/home/user/balise.txt");
    s.beaconEnd = QStringLiteral("SK");
    s.noEncodingWarning = true;
    s.lastFileFolder = QStringLiteral("/home/user/textes");
    s.lastListFolder = QStringLiteral("/home/user/listes");
    s.stayOnTop = true;
    s.lessons.at(1) = QStringLiteral("abc");
    s.lessons.at(20) = QStringLiteral("xyz");
    s.lessons.at(59) = QStringLiteral("qrst");
    s.clickFiltering = s.replayRandom = true;
    s.localCharacters = {QString::fromUtf8(" é  ..-..  e acute"),
                         QString::fromUtf8(" ñ  --.--  n tilde")};
    s.unknownLines = {QStringLiteral("LATER_VERSION_KEY=kept = as it is")};
    return s;
}

} // namespace kalventor::app::testing
