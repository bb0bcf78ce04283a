// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor-cli decode on the program's own renderings, clean and in white noise.
#include "app/cli/decodecommand.h"

#include "app/cli/clicommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <random>
#include <sndfile.h>
#include <sstream>

using kalventor::app::cli::runCli;

namespace {

const std::string text =
    "CQ CQ DE F5ABC PSE K THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789";

struct Run {
    int exitCode = 0;
    std::string out;
    std::string err;
};

Run cli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(args, out, err).exitCode;
    return {code, out.str(), err.str()};
}

/// Adds white Gaussian noise of standard deviation `sigma` (full scale 1) to a WAV file,
/// from a fixed seed so that every run hears the same noise.
bool addNoise(const std::string& path, double sigma) {
    SF_INFO info{};
    SNDFILE* in = sf_open(path.c_str(), SFM_READ, &info);
    if (in == nullptr) {
        return false;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(in, samples.data(), info.frames);
    sf_close(in);
    std::mt19937 random(20261213);
    const auto uniform = [&random] {
        return (static_cast<double>(random()) + 1.0) /
               (static_cast<double>(std::mt19937::max()) + 2.0);
    };
    for (float& sample : samples) {
        // Box-Muller, spelled out so that the noise is the same with every standard library
        const double gauss =
            std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * std::numbers::pi * uniform());
        sample = static_cast<float>(std::clamp(sample + sigma * gauss, -1.0, 1.0));
    }
    const sf_count_t frames = info.frames; // opening for writing sets it to 0
    SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        return false;
    }
    sf_writef_float(out, samples.data(), frames);
    sf_close(out);
    return true;
}

/// Edit distance between the words sent and the words decoded, over the length sent.
double characterErrorRate(const std::string& sent, const std::string& heard) {
    std::vector<std::size_t> row(heard.size() + 1);
    for (std::size_t j = 0; j <= heard.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= sent.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= heard.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (sent[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return static_cast<double>(row[heard.size()]) / static_cast<double>(sent.size());
}

/// A mono 16-bit PCM WAV file declaring `rate`, holding a few samples of a square wave.
QByteArray wavAtRate(std::uint32_t rate) {
    QByteArray data;
    for (int i = 0; i < 64; ++i) {
        const std::int16_t sample = (i / 8) % 2 == 0 ? 8000 : -8000;
        data.append(static_cast<char>(sample & 0xFF))
            .append(static_cast<char>((sample >> 8) & 0xFF));
    }
    const auto le = [](std::uint32_t value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i) {
            out.append(static_cast<char>((value >> (8 * i)) & 0xFFU));
        }
        return out;
    };
    const QByteArray format =
        le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2);
    const QByteArray body = "WAVEfmt " + le(16, 4) + format + "data" +
                            le(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) {
        s.pop_back();
    }
    return s;
}

} // namespace

class DecodeCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodesRenderings_data() {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<double>("noise");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("bound");
        // Measured: the clean renderings at 12 and 20 wpm decode without an error. At 30 wpm
        // "TH" comes out as "7" (4 errors of 76): a character of one dash sets the gap
        // estimate to half the dash, and the envelope's 2.7 ms lengthens the dash and shortens
        // the following gap just enough for the gap to stay under twice that estimate. The
        // bound allows those two words and nothing else.
        QTest::newRow("12 wpm") << 12 << 0.0 << QStringList{} << 0.0;
        QTest::newRow("20 wpm") << 20 << 0.0 << QStringList{} << 0.0;
        QTest::newRow("30 wpm") << 30 << 0.0 << QStringList{} << 0.06;
        // Noise of sigma 0.2 against the -12 dB tone (amplitude 0.25) is -1 dB SNR in the
        // full band: unfiltered nothing is left; the 100 Hz filter gains 17 dB. Measured: 0, 1
        // and 0 errors of 76 (a 0 heard as O); the bound allows three, one noise burst
        // breaking or joining an element every 25 characters.
        const QStringList filter{QStringLiteral("--filter"), QStringLiteral("800,100")};
        QTest::newRow("12 wpm, noise") << 12 << 0.2 << filter << 0.04;
        QTest::newRow("20 wpm, noise") << 20 << 0.2 << filter << 0.04;
        QTest::newRow("30 wpm, noise") << 30 << 0.2 << filter << 0.04;
    }
    void decodesRenderings() {
        QFETCH(int, wpm);
        QFETCH(double, noise);
        QFETCH(QStringList, options);
        QFETCH(double, bound);
        const QTemporaryDir dir;
        const std::string wav = dir.filePath(QStringLiteral("cw.wav")).toStdString();
        QCOMPARE(cli({"render", "--wpm", std::to_string(wpm), "--text", text, "-o", wav}).exitCode,
                 0);
        if (noise > 0) {
            QVERIFY(addNoise(wav, noise));
        }
        std::vector<std::string> args{"decode"};
        for (const QString& option : options) {
            args.push_back(option.toStdString());
        }
        args.push_back(wav);
        const Run run = cli(args);
        QCOMPARE(run.exitCode, 0);
        const std::string heard = trimmed(run.out);
        const double rate = characterErrorRate(text, heard);
        qInfo("%d wpm, noise %.2f: character error rate %.3f, heard '%s'", wpm, noise, rate,
              heard.c_str());
        QVERIFY2(rate <= bound, heard.c_str());
    }

    /// What cannot be read as sound ends the command with the reason, never with a crash:
    /// the resampler takes rates of 44 Hz to 2.8 MHz only.
    void refusesWhatIsNoSound_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << QByteArray("CQ CQ DE F5ABC\n") << QString();
        QTest::newRow("1 Hz") << wavAtRate(1) << QStringLiteral("sample rate of 1 Hz");
        QTest::newRow("43 Hz") << wavAtRate(43) << QStringLiteral("sample rate of 43 Hz");
        QTest::newRow("3 MHz") << wavAtRate(3000000) << QStringLiteral("sample rate of 3000000 Hz");
    }
    void refusesWhatIsNoSound() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const Run run = cli({"decode", path.toStdString()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.err.starts_with("kalventor-cli: cannot read " + path.toStdString() + " as sound: "),
            run.err.c_str());
        QVERIFY2(run.err.find(reason.toStdString()) != std::string::npos, run.err.c_str());
    }

    /// The edges of the resampler's range are read.
    void readsRatesAtTheEdges() {
        for (const std::uint32_t rate : {44U, 2822400U}) {
            const QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("in.wav"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(wavAtRate(rate));
            file.close();
            const Run run = cli({"decode", path.toStdString()});
            QVERIFY2(run.exitCode == 0, run.err.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(DecodeCommandTest)
#include "decodecommandtest.moc"
