// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "shell/instructorrestrictions.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

namespace kalventor::base {
class Clock;
class Timer;
} // namespace kalventor::base

namespace kalventor::app {

/// The instructor's password and the restrictions in force. The first OK with a password
/// creates it; from then on changing anything needs that password, and inhibiting removes
/// every restriction and the password. Only a hash of the password is kept. After a wrong
/// password the next try waits, a little longer after each wrong one in a row.
class InstructorLock : public QObject {
    Q_OBJECT
public:
    using Restrictions = shell::InstructorRestrictions;
    /// The OK button's answer.
    enum class Answer {
        Accepted,       ///< the boxes are in force; the window closes
        CreatePassword, ///< no password yet and none typed
        Incorrect,      ///< the typed text is not the password
        Waiting,        ///< a wrong try was too recent: nothing was checked
    };
    /// The wait after the first wrong password; it doubles with each wrong one in a row.
    static constexpr std::chrono::milliseconds firstWait{1000};
    static constexpr std::chrono::milliseconds longestWait{32000};

    /// New passwords are hashed with `hashIterations` rounds.
    InstructorLock(base::Clock& clock, int hashIterations, QObject* parent = nullptr);
    ~InstructorLock() override;

    /// The state read from the settings file. An old value that is not a hash is the
    /// password in clear: it is hashed at once and only the hash is kept.
    void load(const QString& storedPassword, const Restrictions& inForce);
    /// The password as the settings file keeps it: a hash, or empty when there is none.
    [[nodiscard]] const QString& storedPassword() const { return m_stored; }
    [[nodiscard]] bool hasPassword() const { return !m_stored.isEmpty(); }
    [[nodiscard]] const Restrictions& inForce() const { return m_inForce; }

    /// OK with the boxes as checked, the typed text and the inhibit box.
    Answer BitBtnOKClick(const Restrictions& boxes, const QString& typed, bool inhibit);
    /// A wrong try is too recent for another.
    [[nodiscard]] bool waiting() const;
    /// How long the next wrong try will make the one after it wait.
    [[nodiscard]] std::chrono::milliseconds nextWait() const;

Q_SIGNALS:
    void restrictionsChanged(const kalventor::shell::InstructorRestrictions& inForce);
    /// Another try may be made.
    void waitOver();

private:
    void refuse();

    std::unique_ptr<base::Timer> m_waitTimer;
    int m_iterations;
    QString m_stored;
    Restrictions m_inForce;
    int m_wrongInARow = 0;
};

} // namespace kalventor::app
