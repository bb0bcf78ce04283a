// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "sources/newsdownload.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QProgressDialog;
class QWidget;

namespace kalventor::app {

/// The news download as the window runs it: a busy cursor and a small window with Cancel
/// while the page comes; the window stays usable.
class NewsFetch : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const sources::NewsDownload::Outcome&)>;

    NewsFetch(QWidget& window, QString label, QObject* parent = nullptr);
    ~NewsFetch() override;

    /// The text of the window with Cancel, from the next download on.
    void setLabel(QString label) { m_label = std::move(label); }
    /// Fetches `address`; `done` runs once with the outcome (also after Cancel).
    void start(const QString& address, Done done);
    [[nodiscard]] bool running() const { return m_download.running(); }
    [[nodiscard]] sources::NewsDownload& download() { return m_download; }
    /// The window with Cancel, shown while a download runs.
    [[nodiscard]] QProgressDialog* progress() const { return m_progress.get(); }

private:
    void finished(const sources::NewsDownload::Outcome& outcome);

    QWidget& m_window;
    QString m_label;
    sources::NewsDownload m_download;
    std::unique_ptr<QProgressDialog> m_progress;
    Done m_done;
};

} // namespace kalventor::app
