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
    // QFile closes itself when it leaves scope, and the read happens before that because the
    // return expression is evaluated first.
    QFile file(path);
    // A missing file, an unreadable file and an empty file all give an empty array, so callers
    // cannot tell these cases apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes a file whole; false when it could not be.
inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly truncates a file that already exists. A write shorter than the data counts as a
    // failure, as does a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads a file from the folder that the build passes in SETTINGS_TEST_DATA. The result is empty
// when the file is missing, which is why callers check for an empty result before trusting a
// comparison.
inline QByteArray readTestData(const QString& name) {
    QFile file(QStringLiteral(SETTINGS_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs `check` without the rights of root, so that file permissions hold as they do for
/// a user: as root, in a child process that has given them up (the folders it needs must
/// be open to everyone); otherwise right here. True when the check passed.
inline bool withoutRoot(const std::function<bool()>& check) {
    // Without root, permissions already apply, so the check runs in this process and its result is
    // returned directly.
    if (::geteuid() != 0) {
        return check();
    }
    // The child is a copy of this process. It gives up its rights and reports the result only
    // through its exit status, so the parent stays root for the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group must change before the user does, because once the user is no longer root the
        // process may not change its group. _exit skips the parent's copied exit handlers and
        // buffers in the child.
        const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    // A failed fork gives -1 and so false. The result is true only when the child exited normally
    // with status 0; a child ended by a signal counts as failing.
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

/// Files may grow only to `bytes` while it lives: a full disk, as the writer sees it.
class FileSizeLimit {
public:
    // Saves the current limit and the SIGXFSZ handler so the destructor can restore both. Only the
    // soft limit is lowered and the hard limit is kept, because an unprivileged process cannot
    // raise a hard limit again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // The default action for SIGXFSZ ends the process, which would take the whole test run
        // down when the limit is crossed.
        m_previousAction = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Copying is forbidden so that only one object restores the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Restores the limit and the handler so that later tests write files without the cap.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousAction);
    }

private:
    // Holds both the soft and hard limits as they were before construction.
    rlimit m_previous{};
    // Holds the SIGXFSZ handler that std::signal returned when this object replaced it.
    void (*m_previousAction)(int) = nullptr;
};

/// Every key away from its default: the values of data/allkeys.ini.
inline Settings everyKeyChanged() {
    // Starts from the defaults and moves each key away from them. fixtureLeavesNoKeyAtItsDefault
    // checks that every line of allkeys.ini differs from the default file, and
    // everyKeyRoundTripsByteForByte checks that this object and that file match in both
    // directions. A new key therefore needs a value both here and in allkeys.ini.
    Settings s;
    s.sound.speedWpm = 25;
    s.sound.characterSpacing = 3;
    s.sound.wordSpacing = 4;
    s.sound.fineWordSpacing = 2;
    s.sound.leadingSpaces = 5;
    s.window.language = u'F';
    s.sound.levelDb = -6;
    s.random.count = 500;
    s.random.groupLength = 0;
    s.random.mixedGroups = MixedGroups::CallSigns;
    s.random.addVvvvv = true;
    s.random.sets = {8, 7};
    s.transmit.comPort = 3;
    s.transmit.otherComOn = true;
    s.transmit.otherComDevice = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    s.monitor.lowerCase = true;
    s.monitor.filter = true;
    s.monitor.channel = MonitorChannel::ElKeyR;
    s.monitor.leftThreshold = 100;
    s.monitor.rightThreshold = 12;
    s.impairments.noiseLevel = 15;
    s.impairments.qsbLevel = 3;
    s.impairments.qsbSpeed = 10;
    s.impairments.noiseBandwidth = 2;
    s.sound.notePitchHz = 650;
    s.quiz.delayStep = 10;
    s.lessons.page = 2;
    s.quiz.count = 40;
    s.quiz.variableSpeed = true;
    s.quiz.variableDelay = true;
    s.random.startDelaySeconds = 3;
    // The non-ASCII characters here and in the lines below exercise the writer's single-byte
    // encoding of text values.
    s.textEntry.shortcuts = {{u'#', QStringLiteral("CQ CQ DE F6XYZ")},
                             {QChar(0xE9), QString::fromUtf8("TEST é")}};
    s.messages.texts = {QString::fromUtf8("QRL? €"), QString::fromUtf8("73 = été")};
    s.transmit.pttLines = 1;
    s.transmit.cwLines = 2;
    s.transmit.txDelayMs = 200;
    s.transmit.lptPort = 2;
    s.transmit.lptAddress = 0x278;
    s.transmit.userLptAddressOn = true;
    s.transmit.userLptAddressText = QStringLiteral("03BC");
    s.transmit.cwPin = 2;
    s.transmit.pinNegativeLogic = {true, true, true, true};
    s.instructor.password = QStringLiteral("Xq7!p");
    s.instructor.maskedFile = s.instructor.maskedRandom = true;
    s.instructor.fixedPitch = s.instructor.fixedSpeed = true;
    s.sound.inputDevice = 2;
    s.sound.outputDevice = 1;
    s.random.lowerCase = s.window.zoomLowerCase = true;
    s.vocabulary.file = QString::fromUtf8("/home/user/mots été.txt");
    s.window.lastChoice = 5;
    s.window.hintsShown = false;
    s.window.mainWindowPlace = {100, 200};
    s.window.zoomWindowPlace = {50, 60};
    s.audioFilter.windowPlace = {70, 80};
    s.random.alwaysShowSheet = true;
    s.impairments.drift = {20, 1200, 400};
    s.audioFilter.centreHz = 700;
    s.audioFilter.bandwidthHz = 200;
    s.audioFilter.active = true;
    s.impairments.randomNoise = s.impairments.fileNoise = s.impairments.randomQsb =
        s.impairments.fileQsb = s.impairments.randomDrift = s.impairments.fileDrift = true;
    s.quiz.shortenDelay = true;
    s.quiz.resumeDelaySeconds = 2;
    s.quiz.replayWrongCharacter = s.quiz.equalOccurrence = true;
    s.window.font = QStringLiteral("Courier New,12,96,-16,0,0,1,1");
    s.tileGame.colour = 255;
    s.tileGame.gamesPlayed = 7;
    s.tileGame.gamesWon = 3;
    s.keyer.port = KeyerPort::Com;
    s.keyer.dotLine = KeyerLine::Dcd;
    s.keyer.dashLine = KeyerLine::Dsr;
    s.keyer.powerLines = 2;
    s.keyer.powerOn = s.window.zoomWindowShown = true;
    s.window.mainWindowSize = {600, 800};
    s.monitor.kidsWindowSize = {700, 1000};
    s.exam.type = 2;
    s.news.host = QStringLiteral("https://news.example.org");
    s.filePlayer.spaceAtLineEnd = s.filePlayer.startPositionByClick = s.news.download =
        s.monitor.kidsTextControl = true;
    s.monitor.errorCode = true;
    s.monitor.unlimitedDash = false;
    s.monitor.specialAnsi = s.monitor.special = s.monitor.local = true;
    s.window.checkAtStart = true;
    s.window.releaseSite = QStringLiteral("https://releases.example.org");
    s.quiz.okDelaySeconds = 2;
    s.sound.speedCalibration = 4;
    s.monitor.chartBarPosition = 1;
    s.sound.stopSound = s.textEntry.enterStops = true;
    s.lessons.chosenCharacters = QString::fromUtf8("abcé");
    s.textEntry.maskStart = u'[';
    s.textEntry.maskEnd = u']';
    s.lessons.kochList = QStringLiteral("kmrsu");
    s.lessons.kochChosen = true;
    s.recording.sampleRate = 11025;
    s.recording.format = 2;
    s.recording.mp3 = true;
    s.window.mainZoomPercent = 150;
    s.quiz.hideReport = true;
    s.beacon.on = s.beacon.keyOnlyWhenSending = true;
    s.beacon.periodText = QStringLiteral("10");
    s.beacon.header = QStringLiteral("VVV DE F6XYZ");
    s.beacon.time = true;
    s.beacon.messages = {true, false, true, false, false, true};
    s.beacon.textFile = QStringLiteral("/home/user/balise.txt");
    s.beacon.end = QStringLiteral("SK");
    s.window.noEncodingWarning = true;
    s.window.lastFileFolder = QStringLiteral("/home/user/textes");
    s.window.lastListFolder = QStringLiteral("/home/user/listes");
    s.window.stayOnTop = true;
    // The index is zero-based, while the file numbers lessons from 1. These three entries are
    // written as lessons 2, 21 and 60, and 60 is the highest number the reader accepts.
    s.lessons.local.at(1) = QStringLiteral("abc");
    s.lessons.local.at(20) = QStringLiteral("xyz");
    s.lessons.local.at(59) = QStringLiteral("qrst");
    s.sound.clickFiltering = s.random.replay = true;
    // Each row is kept as one text line, with its leading spaces.
    s.localCharacters.rows = {QString::fromUtf8(" é  ..-..  e acute"),
                              QString::fromUtf8(" ñ  --.--  n tilde")};
    // The reader keeps a line with an unknown key verbatim, including the '=' signs in its value,
    // and the writer puts such lines after all known keys.
    s.unknownLines = {QStringLiteral("LATER_VERSION_KEY=kept = as it is")};
    return s;
}

} // namespace kalventor::app::testing
