// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/recordingwiring.h"

#include "app/playbackarbiter.h"
#include "app/settings/settings.h"
#include "app/settingspanels.h"
#include "app/shellservices.h"
#include "audio/playbackengine.h"
#include "audio/recording/recordingjob.h"
#include "audio/recording/waverecorder.h"
#include "audio/soundcontrols.h"
#include "audio/views/recordingpanel.h"
#include "morse/ansicodec.h"
#include "shell/windowparts.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>

namespace kalventor::app {

namespace {

constexpr int recordingHelpTopic = 26;
// The file name proposed in the save dialog; the default chooser joins it to the folder of the
// user's files.
const QString defaultName = QStringLiteral("Text1.wav");
const QString waveFilter = QStringLiteral("Wave file/fichier son (*.wav)");
// Put before the absolute path of the written WAV file when that path goes to the clipboard, which
// happens only after a successful recording.
const QString clipboardPrefix = QStringLiteral("KALVENTOR:");

} // namespace

RecordingWiring::RecordingWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)) {
    const auto& parts = m_ctx.parts;
    m_panel = new audio::RecordingPanel(parts.recording.panel); // owned by its frame
    parts.recording.panel->layout()->addWidget(m_panel);
    // The settings panels get close() as this panel's close callback, so closing the panel from
    // there also lifts the read-only hold and gives the text box its focus back; this is why
    // closeOpenPanel() can answer false.
    m_ctx.panels.add(parts.recording.panel, [this] { close(); });
    // The default chooser, parented to the main window and opening in `folder` with `name`
    // proposed; setSaveFileChooser replaces it.
    m_chooseFile = [this](const QString& folder, const QString& name) {
        // QFileDialog asks before overwriting
        return QFileDialog::getSaveFileName(&m_ctx.frame.widget(), QString(),
                                            QDir(folder).filePath(name), waveFilter);
    };
    connect(parts.recording.recordTextBox, &QAction::triggered, this,
            &RecordingWiring::recordTextBox);
    connect(parts.recording.recordMemo, &QAction::triggered, this, &RecordingWiring::recordMemo);
    connect(m_panel, &audio::RecordingPanel::formatChanged, this, &RecordingWiring::estimate);
    connect(m_panel, &audio::RecordingPanel::yesClicked, this, &RecordingWiring::yes);
    connect(m_panel, &audio::RecordingPanel::noClicked, this, &RecordingWiring::close);
    connect(m_panel, &audio::RecordingPanel::helpClicked, this,
            [this] { m_ctx.shell.openHelp(recordingHelpTopic); });
    // the estimate follows the speed and the weight while the panel is open
    const auto reestimate = [this] {
        // Speed and weight changes while the panel is hidden are ignored; open() estimates afresh
        // anyway.
        if (panelOpen()) {
            estimate();
        }
    };
    connect(&m_ctx.controls, &audio::SoundControls::speedChanged, this, reestimate);
    connect(&m_ctx.controls, &audio::SoundControls::weightChanged, this, reestimate);
}

RecordingWiring::~RecordingWiring() = default;

// Only the panel's format, sample rate and MP3 choice are kept; storeSettings writes back the same
// three.
void RecordingWiring::applySettings(const Settings& settings) {
    m_panel->setFormat(settings.recording.format);
    m_panel->setSampleRate(settings.recording.sampleRate);
    m_panel->setMp3(settings.recording.mp3);
}

void RecordingWiring::storeSettings(Settings& settings) const {
    settings.recording.format = m_panel->format();
    settings.recording.sampleRate = m_panel->sampleRate();
    settings.recording.mp3 = m_panel->mp3();
}

bool RecordingWiring::panelOpen() const {
    return m_ctx.panels.isOpen(m_ctx.parts.recording.panel);
}

bool RecordingWiring::closeOpenPanel() {
    return false; // registered with the settings panels, which close it
}

void RecordingWiring::recordTextBox() {
    const auto& texts = m_ctx.shell.texts();
    // An empty text box is refused before a playing engine, so the "nothing to record" warning
    // wins when both hold.
    if (m_ctx.parts.shared.textBox->text().isEmpty()) {
        m_ctx.shell.warn(texts.nothingToRecord);
        return;
    }
    if (m_ctx.engine.isPlaying()) {
        m_ctx.shell.warn(texts.stopPlayingBeforeRecording);
        return;
    }
    open(true);
}

void RecordingWiring::recordMemo() {
    const auto& texts = m_ctx.shell.texts();
    // For the random groups' text a running series is checked first, so its warning shows even
    // when the text is also empty.
    if (m_options.randomRunning()) {
        m_ctx.shell.warn(texts.stopRandomBeforeRecording);
        return;
    }
    if (m_options.memoText().isEmpty()) {
        m_ctx.shell.warn(texts.nothingToRecord);
        return;
    }
    if (m_ctx.engine.isPlaying()) {
        m_ctx.shell.warn(texts.stopPlayingBeforeRecording);
        return;
    }
    open(false);
}

void RecordingWiring::open(bool textBox) {
    m_textBox = textBox;
    // The arbiter keeps the text box read-only for the Recording owner until close() releases it.
    m_ctx.arbiter.setTextBoxReadOnly(ReadOnlyOwner::Recording, true);
    // Estimating before the panel shows makes it open with the size of the text and format now
    // chosen.
    estimate();
    m_ctx.panels.open(m_ctx.parts.recording.panel);
}

// Shared by estimate() and yes(), so the size shown and the file written come from the same bytes.
std::string RecordingWiring::textToRecord() const {
    QString text;
    if (m_textBox) {
        text = m_ctx.parts.shared.textBox->text();
    } else {
        // the lines joined with CR LF: the line ends themselves are not recorded
        text = m_options.memoText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    }
    return audio::WaveRecorder::withLeadingSpace(morse::ansi::fromUtf8(text.toStdString()));
}

// Builds a recorder from the engine's current speed, weight and spacing and the panel's format,
// asks it how many bytes the text would take, and shows that count grouped. It runs on open, on a
// format change and on speed or weight changes while open.
void RecordingWiring::estimate() {
    const auto& timing = m_ctx.engine.timing();
    const audio::WaveRecorder recorder(
        m_ctx.engine.tables(), m_ctx.workingTable,
        morse::ElementTiming::compute(timing.wpm, timing.weight), timing.spacing,
        audio::RecordingFormat::fromSettings(m_panel->format(), m_panel->sampleRate()));
    m_panel->showSize(
        QString::fromStdString(audio::groupedSize(recorder.estimateBytes(textToRecord()))));
}

void RecordingWiring::yes() {
    // Playback or a series may have started since the panel opened, so the checks are made again;
    // a running series blocks only the random groups' text.
    const bool stillPossible =
        !m_ctx.engine.isPlaying() && (m_textBox || !m_options.randomRunning());
    if (!stillPossible) {
        m_ctx.shell.warn(m_ctx.shell.texts().stopPlayingBeforeRecording);
        return;
    }
    const QString path = m_chooseFile(m_ctx.shell.userFiles().folder(), defaultName);
    // A cancelled dialog closes the panel as No would.
    if (path.isEmpty()) {
        close();
        return;
    }
    m_ctx.shell.userFiles().used(path);
    const auto& timing = m_ctx.engine.timing();
    // The recorder is rebuilt from the timing and format in force now, the same way estimate()
    // builds it.
    const audio::WaveRecorder recorder(
        m_ctx.engine.tables(), m_ctx.workingTable,
        morse::ElementTiming::compute(timing.wpm, timing.weight), timing.spacing,
        audio::RecordingFormat::fromSettings(m_panel->format(), m_panel->sampleRate()));
    const std::filesystem::path wav = path.toStdString();
    std::optional<std::filesystem::path> mp3;
    // The MP3 path is derived from the WAV path by mp3Beside; without MP3 only the WAV is written.
    if (m_panel->mp3()) {
        mp3 = audio::mp3Beside(wav);
    }
    const auto outcome = audio::recordToFiles(recorder, textToRecord(), wav, mp3);
    if (!outcome.ok()) {
        const auto& texts = m_ctx.shell.texts();
        // The warning gives the error code and whether the file or the writing failed; the panel
        // closes either way.
        const QString step = outcome.step == audio::RecordingOutcome::Step::FileError
                                 ? texts.recordingFileError
                                 : texts.recordingWriteError;
        m_ctx.shell.warn(QStringLiteral("Err %1 : %2").arg(outcome.error.value()).arg(step));
        close();
        return;
    }
    QGuiApplication::clipboard()->setText(clipboardPrefix + QFileInfo(path).absoluteFilePath());
    close();
}

// Undoes open(). It runs after No, a cancelled dialog, a failure, a success and the settings
// panels' close.
void RecordingWiring::close() {
    m_ctx.panels.hide(m_ctx.parts.recording.panel);
    m_ctx.arbiter.setTextBoxReadOnly(ReadOnlyOwner::Recording, false);
    m_ctx.parts.shared.textBox->setFocus();
}

} // namespace kalventor::app
