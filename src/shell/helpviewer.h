// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

namespace kalventor::shell {

class HelpDispatcher;
class HelpWindow;

/// Answers every request for help: finds the help file of the language checked now, in the
/// first folder that holds it, and shows the requested topic in the help window. A missing
/// or unreadable file is told to the user, never shown as an empty window.
class HelpViewer : public QObject {
    Q_OBJECT
public:
    struct Sources {
        /// Where the help files may be, in the order they are looked for.
        QStringList folders;
        /// The language letter checked now (E, F, D, I, P, S or M).
        std::function<QChar()> language;
        /// Tells the user something went wrong; returns once it has been read.
        std::function<void(const QString&)> warn;
    };

    /// `windowParent` keeps the help window above it and takes it down with it.
    HelpViewer(HelpDispatcher& dispatcher, Sources sources, QWidget* windowParent);
    ~HelpViewer() override;

    void openTopic(int topic);
    void openContents();
    /// The help window, null until help has first been shown.
    [[nodiscard]] HelpWindow* window() const;

private:
    void open(const QString& id);
    [[nodiscard]] bool loadCurrentFile();

    Sources m_sources;
    QWidget* m_windowParent;
    QPointer<HelpWindow> m_window;
};

} // namespace kalventor::shell
