// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"
#include "app/instructorlock.h"

#include <QObject>
#include <functional>
#include <memory>

namespace kalventor::base {
class Clock;
}
namespace kalventor::shell {
class InstructorWindow;
} // namespace kalventor::shell

namespace kalventor::app {

class ShellServices;

/// Each restriction switched on or off by the owner of the controls it locks.
struct RestrictionTargets {
    std::function<void(bool)> maskFile;
    std::function<void(bool)> maskRandom;
    std::function<void(bool)> fixPitch;
    std::function<void(bool)> fixSpeed;
};

/// Instructor mode in the program: the "Instructor limitations" window, the password lock
/// behind it, the restrictions applied at start and at every accepted OK, and their settings.
class InstructorWiring : public QObject, public Feature {
    Q_OBJECT
public:
    /// What this feature needs beyond the common context.
    struct Options {
        int hashIterations;
        RestrictionTargets targets;
    };

    explicit InstructorWiring(const FeatureContext& context, Options options,
                              QObject* parent = nullptr);
    ~InstructorWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    void languageChanged() override;

    /// The menu item: shows the window with the restrictions in force.
    void open();
    [[nodiscard]] InstructorLock& lock() { return m_lock; }
    [[nodiscard]] shell::InstructorWindow& window() { return *m_window; }

private:
    void BitBtnOKClick();
    void BitBtnCancelClick();
    void apply(const shell::InstructorRestrictions& inForce);

    FeatureContext m_ctx;
    Options m_options;
    InstructorLock m_lock;
    std::unique_ptr<shell::InstructorWindow> m_window;
    shell::InstructorRestrictions m_snapshot;
};

} // namespace kalventor::app
