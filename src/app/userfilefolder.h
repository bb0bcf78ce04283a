// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>

namespace kalventor::app {

/// Where the files the user makes go (recordings, saved texts, quiz reports) and where the
/// file dialogs open: the folder the user last chose in this run, else their documents. A
/// portable copy, whose settings live beside the program, keeps its files there too; an
/// installed program's folder belongs to the system and never gets them.
class UserFileFolder {
public:
    /// `ownFolder`: the portable copy's folder; empty for an installed program.
    explicit UserFileFolder(QString ownFolder = {});

    /// The folder to start in: `remembered` (a folder kept in the settings) while it
    /// exists, else the last one used, else defaultFolder().
    [[nodiscard]] QString folder(const QString& remembered = {}) const;
    /// The user chose the file or folder `path`: its folder is where the next dialog opens.
    void used(const QString& path);
    /// The portable copy's folder, else the documents folder, else the home folder.
    [[nodiscard]] QString defaultFolder() const;

private:
    QString m_ownFolder;
    QString m_last;
};

} // namespace kalventor::app
