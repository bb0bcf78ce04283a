// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/instructorlock.h"

#include "app/passwordhash.h"
#include "base/clock.h"

#include <algorithm>

namespace kalventor::app {

// The wait timer runs once per refusal; when it runs out, waitOver tells listeners another try may
// be made.
InstructorLock::InstructorLock(base::Clock& clock, int hashIterations, QObject* parent)
    : QObject(parent), m_waitTimer(clock.createTimer()), m_iterations(hashIterations) {
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setCallback([this] { Q_EMIT waitOver(); });
}

InstructorLock::~InstructorLock() = default;

void InstructorLock::load(const QString& storedPassword, const Restrictions& inForce) {
    m_inForce = inForce;
    // Three cases: empty or a valid hash is kept as it is, a value shaped like a hash but invalid
    // is dropped, and anything else is clear text and is hashed.
    if (storedPassword.isEmpty() || PasswordHash::isValid(storedPassword)) {
        m_stored = storedPassword;
    } else if (PasswordHash::looksLikeHash(storedPassword)) {
        // a damaged hash matches nothing: the instructor creates a new password
        m_stored.clear();
    } else {
        m_stored = PasswordHash::create(storedPassword, m_iterations);
    }
}

bool InstructorLock::waiting() const {
    return m_waitTimer->isActive();
}

std::chrono::milliseconds InstructorLock::nextWait() const {
    // Doublings stop at 5, so with 0 wrong tries the wait is 1000 ms, with 3 it is 8000 ms, and
    // from 5 on it is 32000 ms, the longestWait cap.
    const int doublings = std::min(m_wrongInARow, 5);
    return std::min(firstWait * (1 << doublings), longestWait);
}

InstructorLock::Answer InstructorLock::BitBtnOKClick(const Restrictions& boxes,
                                                     const QString& typed, bool inhibit) {
    if (waiting()) {
        return Answer::Waiting;
    }
    // With no password, an empty entry asks for one; a typed entry becomes the password and the
    // boxes are accepted in the same call.
    if (m_stored.isEmpty()) {
        if (typed.isEmpty()) {
            return Answer::CreatePassword;
        }
        m_stored = PasswordHash::create(typed, m_iterations);
    } else if (!PasswordHash::matches(m_stored, typed)) {
        refuse();
        return Answer::Incorrect;
    }
    m_wrongInARow = 0;
    if (inhibit) {
        m_stored.clear();
        m_inForce = {};
    } else {
        m_inForce = boxes;
    }
    Q_EMIT restrictionsChanged(m_inForce);
    return Answer::Accepted;
}

void InstructorLock::refuse() {
    // The wait uses the count before it grows, so the first wrong try waits 1 s, the second 2 s.
    m_waitTimer->start(nextWait());
    ++m_wrongInARow;
}

} // namespace kalventor::app
