// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/newsfetch.h"

#include <QApplication>
#include <QProgressDialog>

namespace kalventor::app {

// Runs a news download behind a busy cursor and a progress window with Cancel. start stores the
// callback, sets the override cursor only when no progress window exists yet, so each set has
// exactly one restore, and connects Cancel to the download's cancel. finished, or the destructor
// if a window is still open, restores the cursor. The callback is moved out of m_done before it
// runs, so it may start another fetch.
NewsFetch::NewsFetch(QWidget& window, QString label, QObject* parent)
    : QObject(parent), m_window(window), m_label(std::move(label)) {
    connect(&m_download, &sources::NewsDownload::finished, this, &NewsFetch::finished);
}

NewsFetch::~NewsFetch() {
    if (m_progress) {
        QApplication::restoreOverrideCursor();
    }
}

void NewsFetch::start(const QString& address, Done done) {
    m_done = std::move(done);
    if (!m_progress) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    m_progress = std::make_unique<QProgressDialog>(m_label, QString(), 0, 0, &m_window);
    m_progress->setCancelButtonText(QProgressDialog::tr("Cancel"));
    m_progress->setMinimumDuration(0);
    connect(m_progress.get(), &QProgressDialog::canceled, &m_download,
            &sources::NewsDownload::cancel);
    m_progress->show();
    m_download.start(address);
}

void NewsFetch::finished(const sources::NewsDownload::Outcome& outcome) {
    if (m_progress) {
        m_progress->disconnect(this);
        m_progress->hide();
        m_progress.reset();
        QApplication::restoreOverrideCursor();
    }
    // the handler may start another download
    const Done done = std::exchange(m_done, {});
    if (done) {
        done(outcome);
    }
}

} // namespace kalventor::app
