// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/lifecycle.h"
#include "app/programwiring.h"
#include "fakes/dialoganswer.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using kalventor::test::requireChild;

namespace {

/// What a sample of the program's texts read in one language.
struct LanguageSample {
    // Row name for the data-driven test, also used in failure messages.
    const char* name;
    // Letter given on the command line as /X to start in this language, and the one
    // checkedLanguage reports after the menu switch.
    char16_t letter;
    const char* item;        ///< the Language menu's item
    const char* captionTail; ///< the window caption after "KALVENTOR 5.0.9[DX] - "
    const char* randomMode;  ///< the Random mode button
    const char* clearHint;   ///< the hint of the text box's clear button
    const char* quitItem;    ///< Tools/Quit
    const char* hideButton;  ///< the Random panel's hide button, set at run time
    // Text of the Quit button's question; expectLanguage looks for it among the texts the answered
    // dialog recorded in seen.
    const char* quitQuestion;
    const char* noButton; ///< the dialog's No
};

// Rows are also picked by position: settingsAndCommandLineSwitchAtStart takes row 1 as French and
// row 0 as English, so reordering this table breaks that test.
const LanguageSample samples[] = {
    {"English", u'E', "English1", "THE  MORSE  CODE  TEACHER  &  TRAINER", "&Random", "Clear text",
     "&Quit", "Hide", "You quit ! Are you sure ?", "No"},
    {"French", u'F', "Francais1", "APPRENTISSAGE  ET  ENTRAINEMENT  AU  CODE  MORSE", "Aléato&ire",
     "Effacer le texte", "&Quitter", "Masquer", "Vous quittez ! En êtes-vous sûr ?", "Non"},
    {"German", u'D', "Deutsch1", "DIE  MORSE  CODE  AKADEMIE", "&Zufall", "Text löschen",
     "&Beenden", "Verbergen", "Sie beenden das Programm ! Sind Sie sicher ?", "Nein"},
    {"Italian", u'I', "Italiano1", "VI INSEGNA IL CODICE MORSE E VI ALLENA", "Casua&le",
     "Cancella il testo", "&Esci", "Nascondi", "Stai uscendo ! Sei sicuro ?", "No"},
    {"Portuguese", u'P', "Portugues1", "APRENDIZAGEM E TREINO DE CÓDIGO MORSE", "Aleató&rio",
     "Apagar o texto", "&Sair", "Ocultar", "Vai sair ! Tem a certeza ?", "Não"},
    {"Spanish", u'S', "Espagnol1", "EL PROFESOR Y ENTRENADOR DE CÓDIGO MORSE", "Aleato&rio",
     "Borrar el texto", "&Salir", "Ocultar", "¡ Va a salir ! ¿ Está seguro ?", "No"},
    {"Hungarian", u'M', "Magyar1", "MORZE-KÓD TANITÓ ÉS EDZÖ", "&Véletlen", "Szöveg törlése",
     "&Kilépés", "Elrejtés", "Kilép a programból ! Biztos benne ?", "Nem"},
};

/// A text of a secondary window or panel in English, French and German.
struct WindowSample {
    const char* name;
    // Space-separated object names, each triggered as a QAction if one has that name and otherwise
    // clicked as a button, so a window reached through another one lists both steps in order.
    const char* openers; ///< menu items triggered and buttons clicked, in turn
    const char* window;  ///< the window, or nullptr for a part of the main window
    const char* control; ///< the control, or nullptr for the window itself
    // Name of the Qt property read from the control, such as text, title or windowTitle, compared
    // in each of the three languages.
    const char* property;
    const char* english;
    const char* french;
    const char* german;
};

// Each row opens its target in English, then checks that it stays visible and shows the French and
// then the German text after the menu switches.
const WindowSample windowSamples[] = {
    {"info", "About1", "FormInfo", "BitBtnNewRelease", "text", "Check if I am up to date",
     "Vérifier si je suis à jour", "Prüfen, ob ich aktuell bin"},
    {"instructor", "MenuInstructor", "FormInstructor", nullptr, "windowTitle",
     "Instructor limitations", "Limitations instructeur", "Ausbilder-Beschränkungen"},
    {"tile game menu", "MenuQuadrillo", "FormQuadrillo", "MenuDeal", "text", "New game",
     "Nouvelle partie", "Neues Spiel"},
    {"tile game statistics", "MenuQuadrillo", "FormQuadrillo", "MenuPartiesjouees", "text",
     "Number of games played = 0", "Nombre de parties jouées = 0", "Anzahl gespielter Spiele = 0"},
    {"entry sheet", "SpeedButtonSaisie", "FormSaisie", nullptr, "windowTitle", "Entry sheet",
     "Feuille de saisie", "Eingabeblatt"},
    {"lesson help", "MenuChoixCaracteres SpeedButtonHelpChoixRanom", "FormhelpChoixRandom",
     "ButtonMoreHelp", "text", "More help", "Plus d'aide", "Mehr Hilfe"},
    {"port panel", "MenuPort", nullptr, "CheckBoxPin1", "text", "Neg. logic", "Logique nég.",
     "Neg. Logik"},
    {"port panel's first COM item", "MenuPort", nullptr, "RadioButtonCOM0", "text", "NONE", "AUCUN",
     "KEINER"},
    {"keyer lines", "MenuPort", nullptr, "RadioGroupKeyerDash", "title", "DASH / Straight key",
     "TRAIT / Pioche", "STRICH / Handtaste"},
    {"fading", "MenuQSBsetting", "FormQSB", "RadioGroupQSBSpeed", "title", "Speed", "Vitesse",
     "Tempo"},
    {"drift", "MenuDriftSetting", "FormDrift", nullptr, "windowTitle", "QRH settings",
     "Réglage QRH", "QRH-Einstellungen"},
    {"pitch", "MenuNote", "FormPitch", "CheckBoxHarmonic", "text", "Harmonic Tone",
     "Variante Examen", "Harmonischer Ton"},
};

} // namespace

// Each test starts the program through m_program with its own command-line arguments and cleanup
// stops it, so no row sees the language or windows another row left behind.
class LanguageSwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { m_program.stop(); }

    void menuItemSwitchesTheOpenWindowAtOnce_data() {
        QTest::addColumn<int>("row");
        // One row per language, named after it; the row carries only the index into samples.
        for (int row = 0; row < static_cast<int>(std::size(samples)); ++row) {
            QTest::newRow(samples[row].name) << row;
        }
    }
    void menuItemSwitchesTheOpenWindowAtOnce() {
        QFETCH(int, row);
        const LanguageSample& sample = samples[row];
        // from another language, so that every row is a real switch
        m_program.start({sample.letter == u'M' ? QStringLiteral("/D") : QStringLiteral("/M")});
        window().show();
        // The window is shown before the switch, so this checks an open window changing in place,
        // not only a fresh start.
        item(QString::fromLatin1(sample.item))->trigger();
        // The menu's check mark must move to the picked language.
        QCOMPARE(window().checkedLanguage(), QChar(sample.letter));
        expectLanguage(sample);
    }

    // The settings key and the command line go the same way as the menu.
    void settingsAndCommandLineSwitchAtStart() {
        // The settings file is written into the program's folder before start, so the first start
        // reads LANGUAGE=F with no command-line switch.
        QFile ini(m_program.folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("LANGUAGE=F\r\n");
        ini.close();
        m_program.start();
        expectLanguage(samples[1]);
        // Stopping and starting again keeps the same folder and its settings file, so the second
        // start has both the French key and /E.
        m_program.stop();
        m_program.start({QStringLiteral("/E")}); // the command line wins over the settings
        expectLanguage(samples[0]);
    }

    void theLanguageAlreadyCheckedChangesNothing() {
        m_program.start({QStringLiteral("/F")});
        // The spy counts languageChanged: picking French again while /F already checked it must
        // emit nothing, while English afterwards emits exactly once.
        QSignalSpy switched(&window(), &kalventor::shell::MainWindow::languageChanged);
        item(QStringLiteral("Francais1"))->trigger();
        QCOMPARE(switched.count(), 0);
        item(QStringLiteral("English1"))->trigger();
        QCOMPARE(switched.count(), 1);
    }

    // Captions that follow the program's state are set again in the new language.
    void runTimeCaptionsFollowTheSwitch() {
        m_program.start({QStringLiteral("/E")});
        // MenuLetters sets the run-time captions while still in English, so the switch that
        // follows must write them again in French.
        item(QStringLiteral("MenuLetters"))->trigger();
        item(QStringLiteral("Francais1"))->trigger();
        // label() has already stripped zero-width spaces, so the leading space is part of the
        // caption itself.
        QCOMPARE(label("PanelRandomLesson"), QStringLiteral(" Lettres"));
        // Only the start of the label is compared; the text goes on after it.
        QVERIFY(label("LabelRealSpeed").startsWith(QStringLiteral("Vitesse réelle")));
        QCOMPARE(requireChild<QLabel>(&window(), QStringLiteral("LabelCurrentLessonSet"))->text(),
                 QStringLiteral("Le jeu de leçons actuel est : LOCAL"));
        // The & marks the mnemonic letter and is part of the button's text.
        QCOMPARE(requireChild<QAbstractButton>(&window(), "ButtonReplayText")->text(),
                 QStringLiteral("Rejouer le &texte"));
    }

    // A secondary window or panel open at the switch shows the new language at once, its
    // run-time texts as well as its form's.
    void openWindowsFollowTheSwitch_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(windowSamples)); ++row) {
            QTest::newRow(windowSamples[row].name) << row;
        }
    }
    void openWindowsFollowTheSwitch() {
        QFETCH(int, row);
        const WindowSample& sample = windowSamples[row];
        // Every row starts in English so the first comparison uses the english column.
        m_program.start({QStringLiteral("/E")});
        window().show();
        for (const QString& name : QString::fromLatin1(sample.openers).split(u' ')) {
            if (auto* action = window().findChild<QAction*>(name)) {
                action->trigger();
            } else {
                requireChild<QAbstractButton>(&window(), name)->click();
            }
        }
        // A null window means the target is part of the main window, such as the port panel, so
        // its controls are searched there.
        QWidget* shown = sample.window == nullptr
                             ? &window()
                             : requireChild<QWidget>(&window(), QString::fromLatin1(sample.window));
        QObject* control = sample.control == nullptr
                               ? shown
                               : requireChild<QObject>(shown, QString::fromLatin1(sample.control));
        // A lambda, so that each check reads the property anew after a switch rather than reusing
        // the first value.
        const auto text = [&] { return control->property(sample.property).toString(); };
        // Visibility is checked again after each switch: the switch must neither close nor hide
        // the open window.
        QVERIFY(shown->isVisible());
        QCOMPARE(text(), QString::fromUtf8(sample.english));
        item(QStringLiteral("Francais1"))->trigger();
        QVERIFY(shown->isVisible());
        QCOMPARE(text(), QString::fromUtf8(sample.french));
        item(QStringLiteral("Deutsch1"))->trigger();
        QVERIFY(shown->isVisible());
        QCOMPARE(text(), QString::fromUtf8(sample.german));
    }

private:
    // The running program's main window; only usable between m_program.start and stop.
    kalventor::shell::MainWindow& window() { return m_program->window(); }
    QAction* item(const QString& name) { return requireChild<QAction>(&window(), name); }
    // Removes every U+200B zero-width space so captions compare as plain text.
    QString label(const char* name) {
        return requireChild<QLabel>(&window(), QString::fromLatin1(name))
            ->text()
            .remove(QChar(0x200B));
    }

    // Checks texts set by different paths: the caption, a mode button, a tooltip, a menu item, a
    // button text set at run time and finally the quit dialog.
    void expectLanguage(const LanguageSample& sample) {
        QCOMPARE(window().windowTitle(),
                 QStringLiteral("KALVENTOR 5.0.9[DX] - ") + QString::fromUtf8(sample.captionTail));
        QCOMPARE(requireChild<QAbstractButton>(&window(), "RadioButtonRandom")->text(),
                 QString::fromUtf8(sample.randomMode));
        QCOMPARE(requireChild<QWidget>(&window(), "SpeedButtonRAZtext")->toolTip(),
                 QString::fromUtf8(sample.clearHint));
        QCOMPARE(item(QStringLiteral("MenuOutilsQuit"))->text(),
                 QString::fromUtf8(sample.quitItem));
        QCOMPARE(requireChild<QAbstractButton>(&window(), "ButtonHide")->text(),
                 QString::fromUtf8(sample.hideButton));
        // a message text and the dialog's own captions: Quit asks, No keeps the program
        QStringList seen;
        // Prepared before the click that opens the dialog, so the dialog is answered with
        // ButtonNo, the program keeps running and its texts land in seen.
        kalventor::test::answerDialog(&seen, QStringLiteral("ButtonNo"));
        requireChild<QAbstractButton>(&window(), QStringLiteral("ButtonQuitter"))->click();
        QVERIFY(seen.contains(QString::fromUtf8(sample.quitQuestion)));
        // The dialog's own No caption is read from the program's dialog object after the answer,
        // so it too must be in the current language.
        QCOMPARE(requireChild<QAbstractButton>(&m_program->dialog(), "ButtonNo")->text(),
                 QString::fromUtf8(sample.noButton));
    }

    // The program instance under test; its folder holds kalventor.ini between a stop and the next
    // start.
    kalventor::test::TestProgram m_program;
};

QTEST_MAIN(LanguageSwitchTest)
#include "languageswitchtest.moc"
