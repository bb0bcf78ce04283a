// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QUrl>
#include <QWidget>
#include <memory>

class QHelpEngine;
class QSplitter;
class QTemporaryDir;
class QTextBrowser;
class QToolButton;

namespace kalventor::shell {

/// The program's help viewer: the contents tree and a full-text search on the left, the
/// page on the right, with back, forward and contents buttons. It shows one help file at a
/// time, the one of the current language; its collection lives in a private temporary folder,
/// so nothing is left behind and nothing is shared with other programs.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    /// Shows the help file at `path` in place of the one shown; false when it is not a help
    /// file that can be read.
    [[nodiscard]] bool load(const QString& path);
    /// The help file shown, empty before the first load.
    [[nodiscard]] QString loadedFile() const { return m_loadedFile; }
    /// Shows the page registered under the keyword `id`; false when the file has none.
    bool showId(const QString& id);
    [[nodiscard]] QUrl currentPage() const;
    [[nodiscard]] QTextBrowser& browser() const;
    /// The engine of the file shown, null before the first load.
    [[nodiscard]] QHelpEngine* engine() const { return m_engine.get(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildLayout();
    /// The window's own texts in the language installed now.
    void retranslate();
    void resetEngine();
    void connectNavigation();
    void selectInContents(const QUrl& page);

    std::unique_ptr<QTemporaryDir> m_collectionFolder;
    std::unique_ptr<QHelpEngine> m_engine;
    QString m_loadedFile;
    QString m_namespace;
    QSplitter* m_splitter = nullptr;
    QPointer<QTabWidget> m_tabs;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
};

} // namespace kalventor::shell
