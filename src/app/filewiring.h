// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "shell/windowparts.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace kalventor::audio {
class PlaybackEngine;
}
namespace kalventor::base {
class Clock;
}
namespace kalventor::sources {
class FilePlayer;
class FilePanel;
class MaskedTextPanel;
class DemoWindow;
struct TextFileRead;
} // namespace kalventor::sources

namespace kalventor::app {

class ImpairedPlayback;
class PlaybackArbiter;
class NewsFetch;
class ShellServices;

/// The File mode: choosing and reading a text file, its panel in PanelFile, the Play and
/// Resume buttons, the file menu options, and the file player holding the playback while
/// the file plays.
class FileWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// Asks for a file to open in `folder` with `filter`; empty when cancelled.
    using FileChooser = std::function<QString(const QString& folder, const QString& filter)>;

    /// `leaveMode` goes back to the mode shown before File when no file could be shown.
    /// `hideWhenPlaying` is the user's wish to have the text hidden while it plays.
    FileWiring(const FeatureContext& context, std::function<void()> leaveMode,
               std::function<bool()> hideWhenPlaying, QObject* parent = nullptr);
    ~FileWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    [[nodiscard]] QWidget* clipboardArea() const override;
    void textFontChosen(const shell::FontChoice& font, bool byUser) override;
    void enlarged(const shell::ZoomStep& step, bool atStart) override;
    [[nodiscard]] bool busy() const override;
    /// The masked-text panel closes as its Cancel would.
    bool closeOpenPanel() override;
    [[nodiscard]] std::optional<shell::ModeChoice> mode() const override {
        return shell::ModeChoice::File;
    }
    void entered() override;
    void languageChanged() override;
    /// At start-up the panel is shown without asking for a file: the user asks by choosing
    /// the mode.
    void restored() override {}

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    /// The status line: the character spacing and the real speed text.
    void showSpacing(int characterSpacing, const QString& realSpeed);
    /// Opens `path` as the chosen file would be; false when it was refused.
    bool openFile(const QString& path);
    /// The instructor's "Masked file" restriction on or off.
    void setMaskedByInstructor(bool masked);

    [[nodiscard]] sources::FilePlayer& player() { return *m_player; }
    [[nodiscard]] sources::FilePanel& panel() { return *m_panel; }
    /// The file's playing as the noise, fading and drift see it.
    [[nodiscard]] ImpairedPlayback& impairedPlayback() { return *m_impaired; }
    [[nodiscard]] sources::MaskedTextPanel& maskedTextPanel() { return *m_maskPanel; }
    [[nodiscard]] NewsFetch& news() { return *m_news; }
    [[nodiscard]] sources::DemoWindow& demo() { return *m_demo; }

private:
    void connectButtons();
    void connectPlayer();
    void connectPanel();
    void connectMenus();
    void showButtons();
    void show(const QStringList& lines, const QString& path);
    void refuse(const sources::TextFileRead& read);
    void convertToUtf8();
    void connectMaskedText();
    void confirmMaskedText();
    void closeMaskedText();
    void connectDemo();
    void connectImpairments();
    void showDemo();
    /// With the news option, a news file name fetches the agency's headlines instead;
    /// false when `path` is an ordinary file.
    bool fetchNews(const QString& path);
    void newsArrived(const QString& path, const QStringList& lines);

    MainFrame& m_frame;
    ShellServices& m_shell;
    shell::WindowParts m_parts;
    PlaybackArbiter& m_arbiter;
    std::function<void()> m_leaveMode;
    std::function<bool()> m_hideWhenPlaying;
    std::unique_ptr<sources::FilePlayer> m_player;
    sources::FilePanel* m_panel;
    ImpairedPlayback* m_impaired = nullptr; ///< a child
    sources::MaskedTextPanel* m_maskPanel;
    FileChooser m_chooseFile;
    QString m_path;
    QString m_lastFolder;
    std::unique_ptr<NewsFetch> m_news;
    std::unique_ptr<sources::DemoWindow> m_demo;
    QString m_newsHost;
    bool m_noEncodingWarning = false;
};

} // namespace kalventor::app
