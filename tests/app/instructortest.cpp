// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/filewiring.h"
#include "app/instructorwiring.h"
#include "app/passwordhash.h"
#include "app/randomwiring.h"
#include "app/settings/settings.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/instructorwindow.h"
#include "shell/mainwindow.h"
#include "shell/updown.h"
#include "sources/views/filepanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kalventor::app::InstructorLock;
using kalventor::app::PasswordHash;
using kalventor::test::control;
using kalventor::test::menuItem;
using namespace std::chrono_literals;

namespace {

// The four restrictions the instructor window can set; the restrictions array lets each test loop
// over all of them.
enum class Restriction { MaskedFile, MaskedRandom, FixedNote, FixedSpeed };
constexpr std::array restrictions{Restriction::MaskedFile, Restriction::MaskedRandom,
                                  Restriction::FixedNote, Restriction::FixedSpeed};

} // namespace

// Registering the enum lets addColumn and QFETCH carry it in the data table.
Q_DECLARE_METATYPE(Restriction)

/// Instructor mode in the whole program: the window's rules and the controls each
/// restriction locks.
class InstructorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_program = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_program.reset(); }

    void eachRestrictionLocksItsControlUntilThePasswordFreesIt_data() {
        QTest::addColumn<Restriction>("restriction");
        QTest::newRow("masked file") << Restriction::MaskedFile;
        QTest::newRow("masked random") << Restriction::MaskedRandom;
        QTest::newRow("fixed note") << Restriction::FixedNote;
        QTest::newRow("fixed speed") << Restriction::FixedSpeed;
    }
    // Each row sets one restriction. The first OK with "teacher" creates the password and applies
    // the box. Only that restriction may then be locked; every other one stays free.
    void eachRestrictionLocksItsControlUntilThePasswordFreesIt() {
        QFETCH(Restriction, restriction);
        m_program->start();
        for (const Restriction r : restrictions) {
            QVERIFY(isFree(r));
        }
        open();
        box(restriction)->setChecked(true);
        ok(QStringLiteral("teacher"));
        QVERIFY(window().isHidden());
        for (const Restriction r : restrictions) {
            QVERIFY2(r == restriction ? isLocked(r) : isFree(r), QTest::currentDataTag());
        }

        open(); // the box shows the restriction in force; changing it needs the password
        QVERIFY(box(restriction)->isChecked());
        // Unchecking needs the password. "pupil" is refused: the window stays open and the
        // restriction stays locked. The clock must pass firstWait before OK is enabled again for
        // "teacher".
        box(restriction)->setChecked(false);
        ok(QStringLiteral("pupil"));
        QVERIFY(window().isVisible());
        QVERIFY(isLocked(restriction));
        m_program->clock.advance(InstructorLock::firstWait);
        ok(QStringLiteral("teacher"));
        QVERIFY(window().isHidden());
        QVERIFY(isFree(restriction));
    }

    // With no password set, an empty OK shows the prompt label rather than the wrong-password
    // label. It applies no box and creates no password.
    void okWithoutAnyPasswordAsksForOne() {
        m_program->start();
        open();
        box(Restriction::FixedSpeed)->setChecked(true);
        ok(QString());
        QVERIFY(window().isVisible());
        QVERIFY(label("LabelPassword")->isVisible());
        QVERIFY(!label("LabelIncorrectPassword")->isVisible());
        QVERIFY(isFree(Restriction::FixedSpeed));
        QVERIFY(!m_program->program->instructor().lock().hasPassword());
    }

    void eachWrongPasswordWaitsLongerThanTheLast() {
        m_program->start();
        open();
        // The first OK with an empty box creates the password, so the later OKs are checked
        // against it.
        ok(QStringLiteral("teacher")); // creates the password, restricts nothing
        open();
        box(Restriction::FixedNote)->setChecked(true);
        auto* okButton = control<QAbstractButton>(window(), QStringLiteral("BitBtnOK"));
        // Each wrong guess disables OK for twice as long as the previous one: 1000, 2000 and then
        // 4000 ms. One millisecond before the end it is still disabled, and exactly at the end it
        // is enabled again.
        for (const auto wait : {1000ms, 2000ms, 4000ms}) {
            ok(QStringLiteral("guess"));
            QVERIFY(label("LabelIncorrectPassword")->isVisible());
            QVERIFY(!okButton->isEnabled());
            // QAbstractButton::click does nothing on a disabled button, so the right password
            // typed during the wait has no effect.
            ok(QStringLiteral("teacher")); // refused unseen while the wait runs
            QVERIFY(window().isVisible());
            m_program->clock.advance(wait - 1ms);
            QVERIFY(!okButton->isEnabled());
            m_program->clock.advance(1ms);
            QVERIFY(okButton->isEnabled());
        }
        QVERIFY(isFree(Restriction::FixedNote));
        ok(QStringLiteral("teacher"));
        // The correct password finally applies the box and sets the next wait back to firstWait.
        QVERIFY(isLocked(Restriction::FixedNote));
        QCOMPARE(m_program->program->instructor().lock().nextWait(), InstructorLock::firstWait);
    }

    void cancelAndTheTitleBarLeaveTheRestrictionsAsTheyWere() {
        m_program->start();
        open();
        box(Restriction::MaskedRandom)->setChecked(true);
        // Cancel and closing from the title bar both hide the window without applying the box, and
        // reopening shows the box unchecked again.
        control<QAbstractButton>(window(), QStringLiteral("BitBtnCancel"))->click();
        QVERIFY(window().isHidden());
        QVERIFY(isFree(Restriction::MaskedRandom));
        open();
        QVERIFY(!box(Restriction::MaskedRandom)->isChecked());
        box(Restriction::MaskedRandom)->setChecked(true);
        window().close();
        QVERIFY(isFree(Restriction::MaskedRandom));
        open();
        QVERIFY(!box(Restriction::MaskedRandom)->isChecked());
    }

    void inhibitNeedsThePasswordAndThenRemovesEverything() {
        m_program->start();
        open();
        box(Restriction::MaskedFile)->setChecked(true);
        box(Restriction::FixedSpeed)->setChecked(true);
        ok(QStringLiteral("teacher"));

        open();
        // Inhibit also needs the password. A wrong one keeps both restrictions locked. After the
        // wait, the right one frees all four and erases the password from the lock and from the
        // settings.
        inhibit()->setChecked(true);
        ok(QStringLiteral("wrong"));
        QVERIFY(isLocked(Restriction::MaskedFile) && isLocked(Restriction::FixedSpeed));
        m_program->clock.advance(InstructorLock::firstWait);
        ok(QStringLiteral("teacher"));
        QVERIFY(window().isHidden());
        for (const Restriction r : restrictions) {
            QVERIFY(isFree(r));
        }
        QVERIFY(!m_program->program->instructor().lock().hasPassword());
        QVERIFY(m_program->program->currentSettings().instructor.password.isEmpty());

        open(); // the next OK creates a new password
        QVERIFY(!box(Restriction::MaskedFile)->isChecked());
        QVERIFY(!inhibit()->isChecked());
        // With the password erased, an empty OK asks for a new one, just as on first use.
        ok(QString());
        QVERIFY(label("LabelPassword")->isVisible());
    }

    void thePasswordFieldTakesTenCharacters() {
        m_program->start();
        open();
        auto* field = control<QLineEdit>(window(), QStringLiteral("EditPassword"));
        // The eleventh character is dropped, so ten characters is the limit; the field also hides
        // what is typed.
        QTest::keyClicks(field, QStringLiteral("0123456789X"));
        QCOMPARE(field->text(), QStringLiteral("0123456789"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // OK is clicked with the field as typed, which creates the ten-character password;
        // reopening and confirming with it closes the window.
        control<QAbstractButton>(window(), QStringLiteral("BitBtnOK"))->click();
        QVERIFY(m_program->program->instructor().lock().hasPassword());
        open();
        ok(QStringLiteral("0123456789"));
        QVERIFY(window().isHidden());
    }

    void onlyAHashOfThePasswordIsSaved() {
        m_program->start();
        open();
        box(Restriction::FixedNote)->setChecked(true);
        ok(QStringLiteral("teacher"));
        const auto saved = m_program->program->currentSettings().instructor;
        // The stored text begins with the scheme and iteration count, and PasswordHash::matches
        // verifies "teacher" against it.
        QVERIFY2(saved.password.startsWith(QStringLiteral("pbkdf2-sha256$1000$")),
                 qPrintable(saved.password));
        QVERIFY(PasswordHash::matches(saved.password, QStringLiteral("teacher")));
        // FixedNote is saved as fixedPitch; the other three flags stay off.
        QVERIFY(saved.fixedPitch && !saved.fixedSpeed && !saved.maskedFile && !saved.maskedRandom);
    }

    void anOldClearTextPasswordIsHashedAndStillOpensTheLock() {
        // A clear-text MDPINT with INSTMF and INSTFS set to 1 locks masked file and fixed speed on
        // start. The loaded password is replaced by a valid hash that does not contain the clear
        // text.
        writeSettings("MDPINT=OldPw1\r\nINSTMF=1\r\nINSTFS=1\r\nINSTFN=0\r\nINSTMR=0\r\n");
        m_program->start();
        QVERIFY(isLocked(Restriction::MaskedFile) && isLocked(Restriction::FixedSpeed));
        QVERIFY(isFree(Restriction::FixedNote) && isFree(Restriction::MaskedRandom));
        const QString stored = m_program->program->currentSettings().instructor.password;
        QVERIFY(PasswordHash::isValid(stored));
        QVERIFY(!stored.contains(QStringLiteral("OldPw1")));

        open();
        QVERIFY(box(Restriction::MaskedFile)->isChecked());
        box(Restriction::MaskedFile)->setChecked(false);
        // The old clear-text password still opens the lock through its hash.
        ok(QStringLiteral("OldPw1"));
        QVERIFY(window().isHidden());
        QVERIFY(isFree(Restriction::MaskedFile));
        // saved and read again: the same hash, the same restrictions
        m_program->program->window().parts().menus.quit->trigger();
        m_program->stop();
        const QByteArray file = settingsFile();
        QVERIFY(file.contains(("\r\nMDPINT=" + stored + "\r\n").toLatin1()));
        QVERIFY(!file.contains("OldPw1"));
        // Starting again reads back the same hash and the restrictions as saved, with masked file
        // now freed.
        m_program->start();
        QVERIFY(isLocked(Restriction::FixedSpeed) && isFree(Restriction::MaskedFile));
        QCOMPARE(m_program->program->currentSettings().instructor.password, stored);
    }

private:
    kalventor::shell::MainWindow& mainWindow() { return m_program->program->window(); }
    kalventor::shell::InstructorWindow& window() {
        return m_program->program->instructor().window();
    }
    void open() { menuItem(mainWindow(), QStringLiteral("MenuInstructor"))->trigger(); }
    // Sets the text directly, then clicks OK; the click does nothing while OK is disabled.
    void ok(const QString& password) {
        auto* field = control<QLineEdit>(window(), QStringLiteral("EditPassword"));
        field->setText(password);
        control<QAbstractButton>(window(), QStringLiteral("BitBtnOK"))->click();
    }
    QCheckBox* inhibit() {
        return control<QCheckBox>(window(), QStringLiteral("CheckBoxInhibitInstructor"));
    }
    QLabel* label(const char* name) { return control<QLabel>(window(), QString::fromLatin1(name)); }
    QCheckBox* box(Restriction restriction) {
        static const std::map<Restriction, const char*> names{
            {Restriction::MaskedFile, "CheckBoxMaskedFile"},
            {Restriction::MaskedRandom, "CheckBoxMaskedRandom"},
            {Restriction::FixedNote, "CheckBoxFixedNote"},
            {Restriction::FixedSpeed, "CheckBoxFixedSpeed"}};
        // names.at throws std::out_of_range for a value with no entry.
        return control<QCheckBox>(window(), QString::fromLatin1(names.at(restriction)));
    }
    /// The control the restriction locks is locked, and everything shows it.
    bool isLocked(Restriction restriction) { return state(restriction) == 1; }
    /// The control is usable as without instructor mode.
    bool isFree(Restriction restriction) { return state(restriction) == 0; }
    /// 1 locked, 0 free, -1 neither quite.
    int state(Restriction restriction) {
        // Returns -1 when the controls a restriction governs disagree, so a half-applied
        // restriction fails both isLocked and isFree.
        auto& w = mainWindow();
        // Locked means the hide button is disabled, reads "Show" and the text is hidden. Free
        // means it is enabled, reads "Hide" and the text is shown. Any other mix counts as -1.
        const auto hideButton = [&w](const char* name, bool hidden) {
            auto* button = control<QAbstractButton>(w, QString::fromLatin1(name));
            const QString caption = button->text();
            if (!button->isEnabled() && caption == u"Show" && hidden) {
                return 1;
            }
            return button->isEnabled() && caption == u"Hide" && !hidden ? 0 : -1;
        };
        switch (restriction) {
        case Restriction::MaskedFile:
            return hideButton("ButtonHideFile",
                              m_program->program->fileMode().panel().textHidden());
        case Restriction::MaskedRandom:
            return hideButton("ButtonHide",
                              m_program->program->randomMode().controller().memo().hidden());
        case Restriction::FixedNote:
            // Fixed note governs only the MenuNote item, so this case can only return 0 or 1.
            return menuItem(w, QStringLiteral("MenuNote"))->isEnabled() ? 0 : 1;
        // Fixed speed governs the speed arrows, both speed menu keys and the speed box. All must
        // be usable for 0 and all locked for 1.
        case Restriction::FixedSpeed: {
            const bool arrows = w.parts().sound.speed->isEnabled();
            const bool keys =
                w.parts().menus.speedUp->isEnabled() && w.parts().menus.speedDown->isEnabled();
            const bool box = !w.parts().sound.speedBox->isReadOnly();
            if (arrows && keys && box) {
                return 0;
            }
            return !arrows && !keys && !box ? 1 : -1;
        }
        }
        // Reached only for a value outside the enum.
        return -1;
    }
    void writeSettings(const QByteArray& lines) {
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The given lines go after a fixed header line, CRLF-terminated like the file the program
        // writes itself.
        file.write("[KALVENTOR V5.0.9 DX]\r\n" + lines);
    }
    QByteArray settingsFile() {
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        // An unreadable file gives an empty array, so later contains checks fail instead of
        // crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

QTEST_MAIN(InstructorTest)
#include "instructortest.moc"
