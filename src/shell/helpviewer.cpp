// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "shell/helpviewer.h"

#include "base/views/windowplacing.h"
#include "shell/helpdispatcher.h"
#include "shell/helpfiles.h"
#include "shell/helpwindow.h"

#include <QDir>
#include <QWidget>
#include <utility>

namespace kalventor::shell {

// Parented to the dispatcher, the viewer is destroyed with it, and its slots stop receiving
// requests at that point.
HelpViewer::HelpViewer(HelpDispatcher& dispatcher, Sources sources, QWidget* windowParent)
    : QObject(&dispatcher), m_sources(std::move(sources)), m_windowParent(windowParent) {
    connect(&dispatcher, &HelpDispatcher::topicRequested, this, &HelpViewer::openTopic);
    connect(&dispatcher, &HelpDispatcher::contentsRequested, this, &HelpViewer::openContents);
}

HelpViewer::~HelpViewer() {
    // The window's parent is m_windowParent, not this viewer, so it is deleted here. If the window
    // is already gone, the QPointer gives null and deleting it does nothing.
    delete m_window.data();
}

HelpWindow* HelpViewer::window() const {
    return m_window;
}

void HelpViewer::openTopic(int topic) {
    open(helpfiles::topicId(topic));
}

void HelpViewer::openContents() {
    open(helpfiles::contentsId());
}

void HelpViewer::open(const QString& id) {
    // loadCurrentFile has already warned the user, so nothing more is shown.
    if (!loadCurrentFile()) {
        return;
    }
    // a topic the file lacks still shows the help, at its first page
    if (!m_window->showId(id)) {
        m_window->showId(helpfiles::contentsId());
    }
    // The window is centred only when it is not yet showing, so a position the user chose is kept.
    if (!m_window->isVisible() && m_windowParent != nullptr) {
        // over the middle of the program's window, not wherever the desktop puts it
        base::showCentredOver(*m_window, *m_windowParent);
    }
    m_window->show();
    // raise and activateWindow bring an already open window to the front.
    m_window->raise();
    m_window->activateWindow();
}

bool HelpViewer::loadCurrentFile() {
    // The language is read on every request, so a change of language picks the other file next
    // time.
    const QString name = helpfiles::fileName(m_sources.language());
    const QString path = helpfiles::find(name, m_sources.folders);
    if (path.isEmpty()) {
        QStringList shown;
        for (const QString& folder : m_sources.folders) {
            shown.append(QDir::toNativeSeparators(folder));
        }
        m_sources.warn(tr("The help file %1 is missing. It was looked for in: %2. "
                          "Reinstall Kalventor to get it back.")
                           .arg(name, shown.join(QStringLiteral(", "))));
        return false;
    }
    if (!m_window) {
        // The window is created on the first request whose file is found.
        m_window = new HelpWindow(m_windowParent);
    }
    // The file is loaded again only when the path changed. After a failed load the window is kept,
    // but nothing is shown.
    if (m_window->loadedFile() != path && !m_window->load(path)) {
        m_sources.warn(tr("The help file %1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace kalventor::shell
