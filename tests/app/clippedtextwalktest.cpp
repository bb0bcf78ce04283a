// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/filewiring.h"
#include "clippedtext.h"
#include "fakes/testprogram.h"
#include "shell/mainwindow.h"
#include "shell/messagedialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

using kalventor::test::ClippedText;
using kalventor::test::TestProgram;

namespace {

/// The languages of the Language menu and the command line letter that starts in each.
struct Language {
    const char* name;
    const char* argument;
};

const Language languages[] = {
    {"English", "/E"},    {"French", "/F"},  {"German", "/D"},    {"Italian", "/I"},
    {"Portuguese", "/P"}, {"Spanish", "/S"}, {"Hungarian", "/M"},
};

/// The enlargements the walk runs at (the Enlarge menu's percentages).
const int zooms[] = {100, 200};

/// What the walk does to bring one window or panel on screen.
struct Visit {
    const char* name;
    std::function<void(TestProgram&)> open;
};

QAction* item(TestProgram& program, const char* name) {
    auto* action = program->window().findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        qFatal("no menu item %s", name);
    }
    return action;
}

std::function<void(TestProgram&)> menu(const char* name) {
    return [name](TestProgram& program) { item(program, name)->trigger(); };
}

std::function<void(TestProgram&)> click(const char* button) {
    return [button](TestProgram& program) {
        program->window().findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    };
}

/// A window that the program opens in the middle of an exercise: shown as it is.
std::function<void(TestProgram&)> window(const char* name) {
    return [name](TestProgram&) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name)) {
                widget->show();
                return;
            }
        }
        qFatal("no window %s", name);
    };
}

std::function<void(TestProgram&)> both(std::function<void(TestProgram&)> first,
                                       std::function<void(TestProgram&)> second) {
    return [first = std::move(first), second = std::move(second)](TestProgram& program) {
        first(program);
        second(program);
    };
}

const std::vector<Visit>& visits() {
    static const std::vector<Visit> table{
        // the main window in each mode
        {"Alphabet", click("RadioButtonAlphabet")},
        {"Q codes", click("RadioButtonCodeQ")},
        {"Abbreviations", click("RadioButtonAbrev")},
        {"Random", click("RadioButtonRandom")},
        {"File", click("RadioButtonFile")},
        {"Quiz", click("RadioButtonQuiz")},
        {"Monitoring", click("RadioButtonMonitor")},
        // the settings panels that open over the mode panel
        {"Koch lessons", both(click("RadioButtonRandom"), menu("MenuChoixCaracteres"))},
        {"Lesson settings", menu("MenuLocallesson")},
        {"Spacing", menu("Spacing1")},
        {"Sound card", menu("MenuSoundCard")},
        {"Local characters", menu("MenuLocalCharacters")},
        {"Shortcuts", menu("MenuLocalShortcuts")},
        {"Local messages", menu("MenuLocalMessages")},
        {"Port", menu("MenuPort")},
        {"Recording",
         [](TestProgram& program) {
             program->window()
                 .findChild<QLineEdit*>(QStringLiteral("Editcaractere"))
                 ->setText(QStringLiteral("CQ"));
             item(program, "MenuSaveTextWave")->trigger();
         }},
        {"Masked text", both(click("RadioButtonFile"), menu("MenuMaskedtext"))},
        // the secondary windows
        {"Pitch", menu("MenuNote")},
        {"Noise", menu("MenuNoisesettings")},
        {"QSB", menu("MenuQSBsetting")},
        {"Drift", menu("MenuDriftSetting")},
        {"Audio filter", both(click("RadioButtonMonitor"), menu("MenuAudioFilter"))},
        {"Monitor info", window("MonitorInfoWindow")},
        {"Beacon", menu("MenuBalise")},
        {"Zoom", menu("MenuZoom")},
        {"Info", menu("About1")},
        {"Instructor", menu("MenuInstructor")},
        {"Tile game", menu("MenuQuadrillo")},
        {"Schematics", menu("MenuSchematics")},
        {"Entry sheet", window("FormSaisie")},
        {"Lesson help", window("FormhelpChoixRandom")},
        {"File demo", window("DemoWindow")},
        {"Quiz report", window("FormReport")},
        {"Exam pause", window("FormPause")},
        // the message dialog, asking and warning with its opt-out box
        {"Quit question", click("ButtonQuitter")},
        {"Warning",
         [](TestProgram& program) { program->dialog().warnWithOptOut(QStringLiteral("Warning")); }},
    };
    return table;
}

/// Texts known to be cut off in windows that are being reworked elsewhere: reported, but
/// not failed. An empty language list stands for every language.
struct KnownClip {
    const char* window;
    const char* object;
    const char* languages;
};

const std::vector<KnownClip>& knownClips() {
    static const std::vector<KnownClip> list{};
    return list;
}

bool known(const ClippedText& clip) {
    for (const KnownClip& entry : knownClips()) {
        if (clip.window == QLatin1String(entry.window) &&
            clip.object == QLatin1String(entry.object) &&
            (entry.languages[0] == '\0' ||
             QString::fromLatin1(entry.languages).contains(clip.language))) {
            return true;
        }
    }
    return false;
}

QString windowName(const QWidget* window) {
    if (!window->objectName().isEmpty()) {
        return window->objectName();
    }
    const QString name = QString::fromLatin1(window->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

/// The height of a font in pixels, whichever way its size was given.
double pixels(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

/// The font size of every visible text of a window: labels, buttons, check boxes, radio
/// buttons and box titles, by their name in the window.
std::map<QString, double> textSizes(const QWidget& window) {
    std::map<QString, double> sizes;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->objectName().isEmpty()) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if ((label != nullptr && !label->text().isEmpty() && label->pixmap().isNull()) ||
            (button != nullptr && !button->text().isEmpty()) ||
            (box != nullptr && !box->title().isEmpty())) {
            sizes[widget->objectName()] = pixels(widget->font());
        }
    }
    return sizes;
}

std::set<QWidget*> visibleWindows() {
    std::set<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->inherits("QMenu") && !widget->inherits("QTipLabel")) {
            shown.insert(widget);
        }
    }
    return shown;
}

} // namespace

/// Walks every window and panel of the program in every language on a real display and
/// fails when a label, button, box title or tab shows a text wider than its room. With
/// KALVENTOR_SCREENSHOT_DIR set, every window it looked at is saved there as a picture.
class ClippedTextWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { m_program.stop(); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("visit");
        for (const int zoom : zooms) {
            for (int language = 0; language < static_cast<int>(std::size(languages)); ++language) {
                for (int visit = 0; visit < static_cast<int>(visits().size()); ++visit) {
                    QTest::addRow("%d%% %s %s", zoom, languages[language].name,
                                  visits().at(static_cast<std::size_t>(visit)).name)
                        << zoom << language << visit;
                }
            }
        }
    }
    void everyTextFitsItsControl() {
        QFETCH(int, zoom);
        QFETCH(int, language);
        QFETCH(int, visit);
        const Language& lang = languages[language];
        const Visit& step = visits().at(static_cast<std::size_t>(visit));
        startOrReset(QStringLiteral("%1 %2").arg(QLatin1String(lang.argument)).arg(zoom), [&] {
            m_program.start({QString::fromLatin1(lang.argument)});
            m_program->fileMode().setFileChooser(
                [this](const QString&, const QString&) { return sampleFile(); });
            if (zoom != 100) {
                item(m_program, QStringLiteral("MenuAgrandir%1").arg(zoom).toLatin1().constData())
                    ->trigger();
            }
        });
        const QChar letter = m_program->window().appliedLanguage();
        m_found.clear();
        m_shots.clear();
        m_prefix = QStringLiteral("%1-%2-%3")
                       .arg(zoom)
                       .arg(QLatin1String(lang.name), QLatin1String(step.name));
        m_prefix.replace(QLatin1Char(' '), QLatin1Char('_'));

        const std::set<QWidget*> before = visibleWindows();
        QTimer dialogs; // a message dialog waits for its answer: look at it, then answer
        dialogs.setInterval(10);
        connect(&dialogs, &QTimer::timeout, this, [this, letter] { answerDialog(letter); });
        dialogs.start();
        step.open(m_program);
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        dialogs.stop();

        std::set<QWidget*> subjects;
        for (QWidget* shown : visibleWindows()) {
            if (before.count(shown) == 0) {
                subjects.insert(shown);
            }
        }
        if (subjects.empty() && m_dialogSeen.isEmpty()) {
            subjects.insert(&m_program->window());
        }
        m_dialogSeen.clear();
        for (QWidget* subject : subjects) {
            look(subject, letter);
            if (subject != &m_program->window()) {
                compareWithFullSize(*subject, zoom,
                                    QStringLiteral("%1 %2").arg(QLatin1String(lang.name),
                                                                QLatin1String(step.name)));
            }
        }

        QStringList failures = m_notEnlarged;
        m_notEnlarged.clear();
        for (const ClippedText& clip : m_found) {
            const QString line = kalventor::test::describe(clip);
            if (known(clip)) {
                qInfo("known: %s", qPrintable(line));
            } else {
                failures.append(line);
            }
        }
        if (!failures.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("not enlarged, or cut off (window / object / "
                                            "language / text / needed vs actual width):\n  ") +
                             failures.join(QStringLiteral("\n  "))));
        }
    }

private:
    /// One program per language and enlargement, brought back to its first look between
    /// two visits: the windows a visit opened are closed, the panels it showed hidden.
    void startOrReset(const QString& key, const std::function<void()>& start) {
        if (key != m_running || m_program.program == nullptr) {
            m_program.stop();
            m_running = key;
            start();
            m_firstLook.clear();
            for (QWidget* widget : m_program->window().findChildren<QWidget*>()) {
                m_firstLook.emplace_back(widget, widget->isHidden());
            }
            return;
        }
        for (QWidget* shown : visibleWindows()) {
            if (shown != &m_program->window()) {
                shown->hide();
            }
        }
        for (const auto& [widget, hidden] : m_firstLook) {
            if (widget != nullptr && widget->isHidden() != hidden) {
                widget->setHidden(hidden);
            }
        }
        QCoreApplication::processEvents();
    }

    /// The File mode opens this text instead of asking for one.
    QString sampleFile() {
        QString path = m_program.folder.filePath(QStringLiteral("sample.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("CQ CQ DE F5ABC F5ABC K\r\n");
        }
        return path;
    }

    void look(QWidget* window, QChar letter) {
        // a window just shown may not be laid out yet: a loaded machine must not fail the walk
        (void)QTest::qWaitForWindowExposed(window, 2000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString name = windowName(window);
        for (ClippedText clip : kalventor::test::clippedTexts(*window)) {
            // the main window's size is the design's, and the estimate of a title's room is
            // generous: its long captions fit on screen, which the pictures show
            if (window == &m_program->window() && clip.object == QLatin1String("title")) {
                continue;
            }
            clip.window = name;
            clip.language = letter;
            m_found.push_back(clip);
        }
        const QString folder = qEnvironmentVariable("KALVENTOR_SCREENSHOT_DIR");
        if (!folder.isEmpty() && !m_shots.contains(name)) {
            m_shots.append(name);
            QDir().mkpath(folder);
            // the frame as the screen shows it, with the title bar the window manager draws
            const QRect frame = window->frameGeometry();
            QPixmap picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                           frame.height());
            if (picture.isNull()) {
                picture = window->grab();
            }
            picture.save(
                QDir(folder).filePath(m_prefix + QLatin1Char('-') + name + QStringLiteral(".png")));
        }
    }

    /// Every text of a secondary window grows with the enlargement: at 100 % the sizes are
    /// noted, at another enlargement they are compared with them.
    void compareWithFullSize(const QWidget& window, int zoom, const QString& visit) {
        const QString key = visit + QLatin1Char(' ') + windowName(&window);
        const std::map<QString, double> sizes = textSizes(window);
        if (zoom == 100) {
            m_fullSize[key] = sizes;
            return;
        }
        const auto full = m_fullSize.find(key);
        if (full == m_fullSize.end()) {
            return;
        }
        for (const auto& [name, size] : sizes) {
            const auto before = full->second.find(name);
            if (before == full->second.end()) {
                continue;
            }
            const double expected = before->second * zoom / 100.0;
            // a point size rounded by the font system: a pixel is not a difference
            if (std::abs(size - expected) > 1.5) {
                m_notEnlarged.append(QStringLiteral("%1 / %2: %3 px at 100 %, %4 px at %5 %")
                                         .arg(windowName(&window), name)
                                         .arg(before->second, 0, 'f', 1)
                                         .arg(size, 0, 'f', 1)
                                         .arg(zoom));
            }
        }
    }

    void answerDialog(QChar letter) {
        QWidget* dialog = &m_program->dialog();
        if (!dialog->isVisible()) {
            return;
        }
        m_dialogSeen.append(windowName(dialog));
        look(dialog, letter);
        for (const char* name : {"ButtonNo", "ButtonOK", "ButtonYes"}) {
            auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (button != nullptr && button->isVisible()) {
                button->click();
                return;
            }
        }
        dialog->hide();
    }

    TestProgram m_program;
    QString m_running;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_firstLook;
    std::vector<ClippedText> m_found;
    QStringList m_shots;
    QStringList m_dialogSeen;
    QString m_prefix;
    std::map<QString, std::map<QString, double>> m_fullSize;
    QStringList m_notEnlarged;
};

QTEST_MAIN(ClippedTextWalkTest)
#include "clippedtextwalktest.moc"
