// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/quizcommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"
#include "app/cli/numberoptions.h"
#include "app/cli/outputfile.h"
#include "app/cli/terminalanswers.h"
#include "audio/backends/nullaudiooutput.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiosession.h"
#include "base/localizedtexts.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "training/quiz/answerdelays.h"
#include "training/quiz/quizreportfile.h"
#include "training/quiz/quizsession.h"
#include "training/quiz/speedcontrol.h"

#include <CLI/CLI.hpp>
#include <QDateTime>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <unistd.h>

namespace kalventor::app::cli {

namespace {

using training::QuizSession;
using training::QuizStatistics;

/// The engine's speed, moved by the quiz's variable speed.
class EngineSpeed final : public training::SpeedControl {
public:
    explicit EngineSpeed(audio::PlaybackEngine& engine) : m_engine(engine) {}
    [[nodiscard]] int speed() const override { return m_engine.timing().wpm; }
    // The engine's whole timing is copied and only wpm is replaced, so the other timing values
    // stay as they were.
    void setSpeed(int wpm) override {
        audio::TimingSettings timing = m_engine.timing();
        timing.wpm = wpm;
        m_engine.setTiming(timing);
    }

private:
    audio::PlaybackEngine& m_engine;
};

/// Writes `text` to standard output at once, past the output collected for the end.
void writeNow(const std::string& text) {
    // Writing to the descriptor bypasses out's buffer. Each "play X" line then appears before its
    // character sounds, even though the result is printed through out at the end.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        // A signal during the write, such as the interrupt that stops the quiz, makes the write
        // retry. A short write continues with the rest.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return; // a reader that went away: the result's own write reports it
        }
        done += static_cast<std::size_t>(n);
    }
}

// Only the series settings are copied here. The character set, seed, report, reveal, no-sound and
// device choices are used by the other functions in this file.
training::QuizOptions quizOptions(const QuizCliOptions& o) {
    training::QuizOptions options;
    options.count = o.count;
    options.delayPosition = o.delayPosition;
    options.shortenDelay = o.shorten;
    options.equalOccurrence = o.equal;
    options.replayWrong = o.retryErrors;
    options.variableSpeed = o.variableSpeed;
    options.variableDelay = o.variableDelay;
    return options;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

/// The table as the report window shows it, sorted by character, in aligned columns.
void printTable(const QuizStatistics& statistics, const base::LocalizedTexts& texts,
                std::ostream& out) {
    // The headers are listed in the statistics' column order, the same order cell(r, c) uses.
    const std::array<QString, QuizStatistics::columnCount> headers{
        texts.reportCharacters, texts.reportCode, texts.reportPlayed, texts.reportErrors,
        texts.reportSuccess};
    // Widths are in characters, one per column. The columns from Played on are numbers and are
    // right-aligned; the others are left-aligned.
    const std::array<int, QuizStatistics::columnCount> widths{10, 26, 6, 6, 11};
    const auto cell = [&out, &widths](int column, const QString& text) {
        const bool number = column >= QuizStatistics::Played;
        const auto width = static_cast<qsizetype>(widths.at(static_cast<std::size_t>(column)));
        // Neither justification cuts a longer text. A wider value pushes the later columns of its
        // row to the right.
        const QString padded = number ? text.rightJustified(width) : text.leftJustified(width);
        // Two spaces separate the columns, with none before the first.
        out << (column > 0 ? "  " : "") << utf8(padded);
    };
    for (int c = 0; c < QuizStatistics::columnCount; ++c) {
        cell(c, headers.at(static_cast<std::size_t>(c)));
    }
    out << "\n";
    for (int r = 0; r < statistics.usedRows(); ++r) {
        for (int c = 0; c < QuizStatistics::columnCount; ++c) {
            cell(c, statistics.cell(r, c));
        }
        out << "\n";
    }
}

// The statistics are taken by value, so sorting by character leaves the session's own table in its
// order.
void printResult(const QuizSession& quiz, QuizStatistics sorted, std::ostream& out) {
    const base::LocalizedTexts texts;
    const QString mark = QuizSession::markLine(quiz.mark(), quiz.asked());
    // An empty mark line is printed as 0/0, so the first line of the result is never blank.
    out << utf8(mark.isEmpty() ? QStringLiteral("0/0") : mark) << "\n";
    if (!quiz.reviseShown().isEmpty()) {
        out << utf8(texts.reviseLabel) << " " << utf8(quiz.reviseShown()) << "\n";
    }
    for (const QString& line : training::QuizReportFile::speedNotes(quiz, texts)) {
        out << utf8(line) << "\n";
    }
    out << "\n";
    sorted.sortByCharacter();
    printTable(sorted, texts, out);
}

std::string cannotCreateReport(const std::string& path, std::error_code error) {
    return utf8(base::LocalizedTexts().cantCreateQuizFile) + " " + path + ": " + error.message();
}

/// The report file, open before the quiz starts so that a report that cannot be written is
/// known at once; written as render's outputs are, never over the answers' file.
std::variant<std::unique_ptr<OutputFile>, OutputFile::Refusal> openReport(const std::string& path) {
    // Answers come from standard input. When that is a regular file, it counts as an input the
    // report must not replace.
    std::vector<FileIdentity> inputs;
    if (const auto answers = regularFileIdentity(STDIN_FILENO)) {
        inputs.push_back(*answers);
    }
    auto opened = OutputFile::open(path, inputs);
    // A usage refusal, meaning the report is the answers' file, keeps its message. A system
    // refusal gets the localized "cannot create" text with the system's reason.
    if (auto* refusal = std::get_if<OutputFile::Refusal>(&opened); refusal && !refusal->usage) {
        refusal->message = cannotCreateReport(path, refusal->error);
    }
    return opened;
}

int saveReport(const QuizSession& quiz, OutputFile& report, std::ostream& err) {
    const base::LocalizedTexts texts;
    const training::QuizReportHeaders headers{texts.reportCharacters, texts.reportCode,
                                              texts.reportPlayed, texts.reportErrors,
                                              texts.reportSuccess};
    // With nothing answered the command still succeeds. The temporary file is deleted, and any old
    // file at the path stays untouched.
    if (quiz.statistics().isEmpty()) {
        report.discard();
        err << prefix << "no character was answered: " << report.name() << " not written\n";
        return ExitOk;
    }
    const QByteArray bytes = training::QuizReportFile::encode(
        training::QuizReportFile::lines(quiz.statistics(), headers, QDateTime::currentDateTime(),
                                        training::QuizReportFile::speedNotes(quiz, texts)));
    // The whole report goes out in one append before the commit. A failed append discards instead,
    // so any old report survives.
    std::error_code error = report.append(std::as_bytes(std::span(bytes.data(), bytes.size())));
    if (error) {
        report.discard();
    } else {
        error = report.commit();
    }
    if (error) {
        err << prefix << cannotCreateReport(report.name(), error) << "\n";
        return ExitFailure;
    }
    return ExitOk;
}

/// Runs the quiz on `output` until it stops; answers come from standard input.
void runSession(QuizSession& quiz, const QuizCliOptions& options) {
    QEventLoop loop;
    // The loop runs until the session emits stopped. Every way of ending below, whether signal,
    // answers or the quiz itself, goes through that signal.
    QObject::connect(&quiz, &QuizSession::stopped, &loop, &QEventLoop::quit);
    if (options.reveal) {
        QObject::connect(&quiz, &QuizSession::characterAsked,
                         [](QChar c) { writeNow("play " + QString(c).toStdString() + "\n"); });
    }
    // A caught signal and the answers' stop callback both stop the quiz as its stop button would.
    // The session then emits stopped, which ends the loop.
    InterruptWatch watch;
    watch.setHandler([&quiz](int) { quiz.ButtonQuizStopClick(); });
    const TerminalAnswers answers(
        STDIN_FILENO, [&quiz](QChar c) { quiz.EditReponseQuizChange(QString(c)); },
        [&quiz] { quiz.ButtonQuizStopClick(); });
    // Pressing OK starts the series. The loop is entered only if something is still running,
    // because a session that stopped during the click has already emitted stopped and would never
    // quit the loop.
    quiz.ButtonQuizOKClick();
    if (quiz.controlsRunning() || quiz.phase() != QuizSession::Phase::Idle) {
        loop.exec();
    }
    // The handler is cleared once the session is over, so a later signal no longer presses stop on
    // the finished quiz.
    watch.setHandler({});
    (void)watch.caught(); // a signal that ended the quiz is handled
}

/// The delay `text` spells in seconds, in any decimal form ("1", "1.0", "01.250"), as a
/// position of the quiz's delays; 0 when it is none of them.
int delayPosition(const std::string& text) {
    // The comparison works in whole milliseconds. At most three digits of whole seconds are
    // allowed, and fraction digits past the third must be zeros.
    constexpr std::size_t msDigits = 3;
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // "", "." and any sign or letter fail. ".5" passes as 500 ms, and "0.2500" passes since its
    // fourth fraction digit is zero, but "0.2501" fails.
    if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction) ||
        whole.size() > msDigits || fraction.find_first_not_of('0', msDigits) != std::string::npos) {
        return 0;
    }
    // The fraction is padded to milliseconds: "1.25" gives 1 * 1000 + 250 = 1250.
    fraction.resize(msDigits, '0');
    const int ms = (whole.empty() ? 0 : std::stoi(whole)) * 1000 + std::stoi(fraction);
    // The value must equal one of the quiz's intervals exactly. Any value that matches none gives
    // 0, which the option's check turns into an error.
    for (int position = training::AnswerDelays::firstPosition;
         position <= training::AnswerDelays::lastPosition; ++position) {
        if (training::AnswerDelays::interval(position).count() == ms) {
            return position;
        }
    }
    return 0;
}

} // namespace

void addQuizOptions(CLI::App& command, QuizCliOptions& options) {
    addCharacterSetOption(command, options.set);
    command.add_option("--count", options.count, "characters in the series (default 100)")
        ->check(CLI::Range(training::QuizOptions::minCount, training::QuizOptions::maxCount));
    // --delay goes through delayPosition both in the check and in the callback. What is stored is
    // therefore a position among the quiz's delays, not a number of seconds.
    command
        .add_option_function<std::string>(
            "--delay",
            [&options](const std::string& v) { options.delayPosition = delayPosition(v); },
            "answer delay in seconds: 0.2 to 0.9 by 0.1, 1 to 3 by 0.25, 4 to 9 (default 3)")
        ->type_name("SECONDS")
        ->check([](const std::string& v) {
            return delayPosition(v) != 0 ? std::string()
                                         : "must be one of 0.2 .. 0.9, 1, 1.25 .. 2.75, 3, 4 .. 9";
        });
    command.add_flag("--shorten", options.shorten, "evaluate 250 ms after an answer");
    command.add_flag("--equal", options.equal, "each character once before any repeats");
    command.add_flag("--retry-errors", options.retryErrors, "ask a missed character again");
    command.add_flag("--variable-speed", options.variableSpeed,
                     "one wpm faster after five right answers, slower after an error");
    command.add_flag("--variable-delay", options.variableDelay,
                     "the delay follows the speed (with --variable-speed)");
    addSeedOption(command, options.seed, "makes the characters repeatable");
    command.add_option("--report", options.report, "write the detailed report to FILE")
        ->type_name("FILE");
    command.add_flag("--reveal", options.reveal, "print \"play X\" before each character");
    command.add_flag("--no-sound", options.noSound, "play nothing, 500 ms a character");
    command.add_option("--device", options.device, "the output device (default: the system's)")
        ->check(CLI::Range(-1, 1000));
}

std::optional<std::string> checkQuizOptions(const QuizCliOptions& options) {
    // This is the one combination refused after parsing; its message is returned for the caller to
    // report.
    if (options.variableDelay && !options.variableSpeed) {
        return "--variable-delay needs --variable-speed";
    }
    return std::nullopt;
}

int runQuiz(const audio::TimingSettings& timing, const audio::ToneSettings& tone,
            const QuizCliOptions& options, std::ostream& out, std::ostream& err) {
    const morse::MorseTable table = morse::MorseTable::standardTable();
    base::QtClock clock;
    // The engine gets its own generator, always seeded from the clock. A --seed therefore repeats
    // the quiz's characters whatever randomness the engine uses.
    base::RandomGenerator engineRandom;
    engineRandom.seedFromClock();
    base::RandomGenerator random;
    if (options.seed) {
        random.seed(*options.seed);
    } else {
        random.seedFromClock();
    }
    training::RandomPool pool;
    const training::PoolWindow window = pool.window(applyCharacterSet(options.set, pool));
    // An empty character set fails before any file or sound card is opened.
    if (window.count == 0) {
        err << prefix << utf8(base::LocalizedTexts().noMorseCharacters) << "\n";
        return ExitFailure;
    }
    // The report is opened before the sound card, so an unwritable path fails at once. If the
    // sound card then fails, returning destroys the report, which deletes its temporary file.
    std::unique_ptr<OutputFile> report;
    if (!options.report.empty()) {
        auto opened = openReport(options.report);
        if (const auto* refusal = std::get_if<OutputFile::Refusal>(&opened)) {
            err << prefix << refusal->message << "\n";
            return refusal->usage ? ExitUsage : ExitFailure;
        }
        report = std::move(std::get<std::unique_ptr<OutputFile>>(opened));
    }
    // The PortAudio session is made only for real sound and is declared before the output. The
    // output is therefore destroyed before the session.
    std::optional<audio::PortAudioSession> session;
    std::unique_ptr<audio::AudioOutput> output;
    if (options.noSound) {
        output = std::make_unique<audio::NullAudioOutput>(clock);
    } else {
        session.emplace();
        output = std::make_unique<audio::PortAudioOutput>();
    }
    if (const int error = output->open(options.device); error != 0) {
        err << prefix << "cannot open the sound card (error " << error << ")\n";
        return ExitFailure;
    }
    audio::PlaybackEngine engine(table, engineRandom);
    engine.setTiming(timing);
    engine.setToneSettings(tone);
    engine.setOutput(output.get(), options.noSound);
    // The quiz drives the engine as its source. EngineSpeed lets variable speed change the
    // engine's wpm.
    QuizSession quiz(engine, table, random, clock, pool);
    engine.setSource(&quiz);
    EngineSpeed speed(engine);
    quiz.setSpeedControl(&speed);
    quiz.setPoolWindow(window);
    quiz.setOptions(quizOptions(options));
    quiz.RadioButtonQuizClick();

    runSession(quiz, options);
    // The engine stops feeding the output once the session has ended, before the result is
    // printed.
    engine.setOutput(nullptr, options.noSound);
    printResult(quiz, quiz.statistics(), out);
    // A report that fails changes only the exit code, since the result is already printed.
    return report ? saveReport(quiz, *report, err) : ExitOk;
}

} // namespace kalventor::app::cli
