// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/instructorwiring.h"

#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "shell/instructorwindow.h"
#include "shell/windowparts.h"

#include <QAction>

namespace kalventor::app {

InstructorWiring::InstructorWiring(const FeatureContext& context, Options options, QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)),
      m_lock(m_ctx.clock, m_options.hashIterations),
      m_window(std::make_unique<shell::InstructorWindow>(&m_ctx.frame.widget())) {
    // Restrictions reach their targets only through the lock's restrictionsChanged signal;
    // waitOver re-enables OK in the window.
    connect(m_ctx.parts.shellMenus.instructor, &QAction::triggered, this, &InstructorWiring::open);
    connect(m_window.get(), &shell::InstructorWindow::okClicked, this,
            &InstructorWiring::BitBtnOKClick);
    connect(m_window.get(), &shell::InstructorWindow::cancelClicked, this,
            &InstructorWiring::BitBtnCancelClick);
    connect(m_window.get(), &shell::InstructorWindow::helpRequested, this,
            [this](int topic) { m_ctx.shell.openHelp(topic); });
    connect(&m_lock, &InstructorLock::restrictionsChanged, this, &InstructorWiring::apply);
    connect(&m_lock, &InstructorLock::waitOver, m_window.get(),
            [this] { m_window->setOkEnabled(true); });
}

InstructorWiring::~InstructorWiring() = default;

void InstructorWiring::open() {
    // The restrictions in force are kept so Cancel can put the boxes back; OK stays disabled while
    // a wrong try's wait is still running.
    m_snapshot = m_lock.inForce();
    m_window->showFor(m_snapshot);
    m_window->setOkEnabled(!m_lock.waiting());
}

void InstructorWiring::languageChanged() {
    // Hiding and showing again rebuilds the window in the new language, keeping the boxes as
    // currently checked rather than those in force.
    if (m_window->isVisible()) {
        m_window->hide();
        m_window->showFor(m_window->boxes());
    }
}

void InstructorWiring::BitBtnOKClick() {
    // The inhibit box is read before the lock answers, since on acceptance it decides whether the
    // boxes are cleared.
    const bool inhibit = m_window->inhibitChecked();
    switch (m_lock.BitBtnOKClick(m_window->boxes(), m_window->typedPassword(), inhibit)) {
    case InstructorLock::Answer::CreatePassword:
        m_ctx.shell.beep();
        m_window->showCreatePassword();
        return;
    case InstructorLock::Answer::Incorrect:
        m_ctx.shell.beep();
        m_window->showIncorrectPassword();
        m_window->setOkEnabled(false); // until the wait is over
        return;
    case InstructorLock::Answer::Waiting:
        // Nothing was checked; OK stays as the refusal left it until waitOver.
        m_ctx.shell.beep();
        return;
    case InstructorLock::Answer::Accepted:
        if (inhibit) {
            // Inhibit removed every restriction, so the boxes are cleared to match.
            m_window->setBoxes({});
        }
        m_window->hide();
        return;
    }
}

void InstructorWiring::BitBtnCancelClick() {
    // The restrictions in force are untouched; only the boxes return to what open saw.
    m_window->setBoxes(m_snapshot);
    m_window->hide();
}

void InstructorWiring::apply(const shell::InstructorRestrictions& inForce) {
    // All four targets are called on every apply, so each one must be set in Options.
    const RestrictionTargets& targets = m_options.targets;
    targets.maskFile(inForce.maskedFile);
    targets.maskRandom(inForce.maskedRandom);
    targets.fixPitch(inForce.fixedPitch);
    targets.fixSpeed(inForce.fixedSpeed);
}

void InstructorWiring::applySettings(const Settings& settings) {
    const InstructorSettings& s = settings.instructor;
    // Loading may hash a clear-text password, so the next storeSettings writes the hash back in
    // its place.
    m_lock.load(s.password, {s.maskedFile, s.maskedRandom, s.fixedPitch, s.fixedSpeed});
    apply(m_lock.inForce());
}

void InstructorWiring::storeSettings(Settings& settings) const {
    InstructorSettings& s = settings.instructor;
    s.password = m_lock.storedPassword();
    const shell::InstructorRestrictions& inForce = m_lock.inForce();
    s.maskedFile = inForce.maskedFile;
    s.maskedRandom = inForce.maskedRandom;
    s.fixedPitch = inForce.fixedPitch;
    s.fixedSpeed = inForce.fixedSpeed;
}

} // namespace kalventor::app
