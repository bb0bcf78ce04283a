// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/localdefinitions.h"

#include "morse/morsetable.h"
#include "training/localcharactereditor.h"
#include "training/randompool.h"
#include "training/shortcuteditor.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::morse::MorseTable;
using kalventor::training::EditAction;
using kalventor::training::EnterResult;
using kalventor::training::LocalCharacterEditor;
using kalventor::training::LocalDefinitions;
using kalventor::training::RandomPool;
using kalventor::training::ShortcutEditor;
using Fault = LocalDefinitions::RowFault;

namespace {

// Byte values of é and É in the table's one-byte character set; the table is keyed by these.
constexpr std::uint8_t eAcute = 0xE9;
constexpr std::uint8_t capitalEAcute = 0xC9;

// Builds a definition line: a space, the character, two spaces, the code, two spaces and the
// comment. The two spaces before the comment are kept even when it is empty, for example row(u'é',
// "..-..", "x") gives " é  ..-..  x".
QString row(QChar c, const QString& code, const QString& comment = {}) {
    return QStringLiteral(" ") + c + QStringLiteral("  ") + code + QStringLiteral("  ") + comment;
}

/// 26 distinct characters that no set draws from: à á â ... (0xE0 on, less the ÷).
QChar national(int i) {
    // Index 23 skips one code point: i = 22 gives 0xF6 and i = 23 gives 0xF8, so i = 25 ends at
    // 0xFA.
    return QChar(static_cast<char16_t>(0xE0 + i + (i >= 23 ? 1 : 0)));
}

} // namespace

class LocalDefinitionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from the standard table and an empty pool. The definitions write into both
    // by reference, and the two editors share the one definitions object.
    void init() {
        m_table = MorseTable::standardTable();
        m_pool = RandomPool();
        m_definitions = std::make_unique<LocalDefinitions>(m_table, m_pool);
        m_local = std::make_unique<LocalCharacterEditor>(*m_definitions);
        m_shortcuts = std::make_unique<ShortcutEditor>(*m_definitions);
    }

    // Creating é sets the same code for é and É. It adds é as the pool's first local entry, at
    // localStart, and adds one row.
    void accentedCharacterPlaysInBothCasesAndIsDrawn() {
        QCOMPARE(create(u'é', "..-..", "e acute"), EnterResult::Created);
        QCOMPARE(m_table.code(eAcute), std::string("..-.."));
        QCOMPARE(m_table.code(capitalEAcute), std::string("..-.."));
        QCOMPARE(m_pool.localCharCount(), 1);
        QCOMPARE(m_pool.entry(RandomPool::localStart), eAcute);
        QCOMPARE(m_definitions->rows(), QStringList{row(u'é', "..-..", "e acute")});
        // the editor finds it again from either case, with its code and comment
        const auto shown = m_local->characterChanged(QStringLiteral("é"));
        QCOMPARE(*shown.code, QStringLiteral("..-.."));
        QCOMPARE(*shown.comment, QStringLiteral("e acute"));
        // For a character that already exists, only remove and modify are offered.
        QVERIFY(!shown.actions->create && shown.actions->remove && shown.actions->modify);
        QCOMPARE(*m_definitions->localIndexOf(QChar(u'É')), 0);
    }

    // Modify changes the code for both cases, which the capital lookup shows, and rewrites the row
    // with the new comment.
    void modifyRewritesCodeAndRow() {
        create(u'é', "..-..", "old");
        m_local->characterChanged(QStringLiteral("é"));
        QCOMPARE(m_local->enter({EditAction::Modify, "é", ".-..-", "new"}, {}),
                 EnterResult::Modified);
        QCOMPARE(m_table.code(capitalEAcute), std::string(".-..-"));
        QCOMPARE(m_definitions->rows(), QStringList{row(u'é', ".-..-", "new")});
    }

    // Deleting the middle of three characters closes the gap: the pool keeps à then ñ, and é loses
    // its code in both cases.
    void deletingMovesTheFollowingDown() {
        create(u'à', ".--.-");
        create(u'é', "..-..");
        create(u'ñ', "--.--");
        m_local->characterChanged(QStringLiteral("é"));
        QCOMPARE(m_local->enter({EditAction::Delete, "é", "..-..", {}}, {}), EnterResult::Deleted);
        QCOMPARE(m_pool.localCharacters(), std::string("\xE0\xF1"));
        QCOMPARE(m_definitions->rows(), (QStringList{row(u'à', ".--.-"), row(u'ñ', "--.--")}));
        QVERIFY(m_table.code(eAcute).empty());
        QVERIFY(m_table.code(capitalEAcute).empty());
    }

    // At most 26 local characters are allowed. The 27th returns Full and leaves its code unset.
    void the27thIsRefused() {
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(create(national(i).unicode(), "..--."), EnterResult::Created);
        }
        QVERIFY(m_local->full());
        QCOMPARE(create(u'ÿ', "..--."), EnterResult::Full);
        QCOMPARE(m_definitions->localCount(), 26);
        QVERIFY(m_table.code(0xFF).empty());
    }

    // "!" already has a built-in code, so enter asks the callback first. A false answer gives
    // Declined and stores nothing, a true answer overrides the code, and deleting brings back the
    // standard code.
    void builtInCodeAsksFirstAndComesBackOnDelete() {
        int asked = 0;
        const auto no = [&asked] { return ++asked, false; };
        QCOMPARE(m_local->enter({EditAction::Create, "!", "..--.", {}}, no), EnterResult::Declined);
        QCOMPARE(asked, 1);
        QCOMPARE(m_definitions->localCount(), 0);
        QCOMPARE(m_local->enter({EditAction::Create, "!", "..--.", {}}, [] { return true; }),
                 EnterResult::Created);
        QCOMPARE(m_table.code('!'), std::string("..--."));
        QCOMPARE(m_local->enter({EditAction::Delete, "!", "..--.", {}}, {}), EnterResult::Deleted);
        QCOMPARE(m_table.code('!'), MorseTable::standardTable().code('!'));
    }

    void characterFieldRefuses_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letter") << "a";
        QTest::newRow("figure") << "7";
        QTest::newRow("stop") << "?";
        QTest::newRow("shortcut key") << "#";
        QTest::newRow("space") << " ";
    }
    // A shortcut key is made first so that "#" counts as taken. Each refused entry clears the
    // field and asks for a beep.
    void characterFieldRefuses() {
        QFETCH(QString, typed);
        m_definitions->createShortcut(QChar(u'#'), QStringLiteral("cq"));
        const auto shown = m_local->characterChanged(typed);
        QVERIFY(shown.clearCharacter);
        QVERIFY(shown.beep);
    }

    void enterWithoutCodeOrActionIsRefused() {
        QCOMPARE(m_local->enter({EditAction::Create, "é", "", {}}, {}), EnterResult::Refused);
        QCOMPARE(m_local->enter({EditAction::None, "é", "..", {}}, {}), EnterResult::Refused);
        // cleanCode keeps only dots and dashes: ".a-b." gives ".-.".
        QCOMPARE(LocalCharacterEditor::cleanCode(QStringLiteral(".a-b.")), QStringLiteral(".-."));
    }

    // A code of 16 signs returns TooLong and stores nothing, while 15 signs is accepted.
    void codeLongerThanTheScheduleIsRefused() {
        const QString sixteen(16, QLatin1Char('.'));
        QCOMPARE(create(u'é', sixteen), EnterResult::TooLong);
        QCOMPARE(m_definitions->localCount(), 0);
        QVERIFY(m_table.code(eAcute).empty());
        QCOMPARE(create(u'é', QString(15, QLatin1Char('-'))), EnterResult::Created);
    }

    // Each row is one bad line, loaded between two good ones. "repeated" fails because é is
    // already defined by the first line. Only the 16-sign code gives TooLong rather than Damaged.
    void loadingSkipsDamagedRowsOnly_data() {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<int>("fault");
        QTest::newRow("too short") << " ü  " << int(Fault::Damaged);
        QTest::newRow("one space") << " ü ..--" << int(Fault::Damaged);
        QTest::newRow("no code") << " ü    comment" << int(Fault::Damaged);
        QTest::newRow("not a code") << " ü  ..x--  comment" << int(Fault::Damaged);
        QTest::newRow("a letter") << " a  ..--" << int(Fault::Damaged);
        QTest::newRow("outside the code page") << " Ω  ..--" << int(Fault::Damaged);
        QTest::newRow("repeated") << " é  .-.-" << int(Fault::Damaged);
        QTest::newRow("sixteen signs") << " ü  ................" << int(Fault::TooLong);
    }
    void loadingSkipsDamagedRowsOnly() {
        QFETCH(QString, bad);
        QFETCH(int, fault);
        const QString first = row(u'é', "..-..", "a comment with .- in it");
        const QString last = row(u'Ñ', "--.--");
        // load returns only the refused lines, each with its fault. The good lines are kept word
        // for word, including a comment that contains ".-".
        const auto refused = m_definitions->load({first, bad, last}, {});
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.front().row, bad);
        QCOMPARE(int(refused.front().fault), fault);
        QCOMPARE(m_definitions->rows(), (QStringList{first, last}));
        QCOMPARE(m_table.code(eAcute), std::string("..-.."));
        // A line written with Ñ also defines lower-case ñ (0xF1), and the pool lists it after é.
        QCOMPARE(m_table.code(0xF1), std::string("--.--")); // ñ from its upper-case row
        QCOMPARE(m_pool.localCharacters(), std::string("\xE9\xF1"));
        // Loading local lines does not touch built-in codes such as 'a'.
        QCOMPARE(m_table.code('a'), std::string(".-"));
    }

    // Letters, figures, "=" and an existing local character are refused as shortcut keys. A new
    // key and "!" are accepted, even though "!" has a built-in code.
    void shortcutKeyField_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("letter") << "a" << true;
        QTest::newRow("figure") << "7" << true;
        QTest::newRow("stop") << "=" << true;
        QTest::newRow("local character") << "é" << true;
        QTest::newRow("new key") << "#" << false;
        QTest::newRow("built-in code, not in a set") << "!" << false;
    }
    void shortcutKeyField() {
        QFETCH(QString, key);
        QFETCH(bool, refused);
        create(u'é', "..-..");
        const auto shown = m_shortcuts->keyChanged(key);
        QCOMPARE(shown.clearKey && shown.beep, refused);
        if (!refused) {
            QCOMPARE(shown.actions->selected, EditAction::Create);
        }
    }

    void shortcutTextRefusesItsKeyAndCutsAt36() {
        // textChanged is static and takes the key and the new text. Text ending in the key loses
        // it and beeps, "#a" passes with no beep, and 37 characters are cut to 36 with a beep.
        const auto own = ShortcutEditor::textChanged(QStringLiteral("#"), QStringLiteral("cq #"));
        QVERIFY(own.beep);
        QCOMPARE(*own.corrected, QStringLiteral("cq "));
        const auto inside = ShortcutEditor::textChanged(QStringLiteral("#"), QStringLiteral("#a"));
        QVERIFY(!inside.beep);
        const auto cut = ShortcutEditor::textChanged(QStringLiteral("#"), QString(37, u'x'));
        QVERIFY(cut.beep);
        QCOMPARE(cut.corrected->size(), 36);
    }

    void shortcutsCreateModifyDeleteAndFill() {
        // Create, modify and delete each emit changed once, three times in all.
        QSignalSpy changed(m_definitions.get(), &LocalDefinitions::changed);
        QCOMPARE(m_shortcuts->enter({EditAction::Create, "#", "cq cq de"}, {}),
                 EnterResult::Created);
        QCOMPARE(m_definitions->shortcutLines().front(), QStringLiteral(" # = cq cq de"));
        QCOMPARE(m_shortcuts->enter({EditAction::Modify, "#", "qrz"}, {}), EnterResult::Modified);
        QCOMPARE(*m_definitions->shortcutText(QChar(u'#')), QStringLiteral("qrz"));
        QCOMPARE(m_shortcuts->enter({EditAction::Delete, "#", "qrz"}, {}), EnterResult::Deleted);
        QVERIFY(!m_definitions->shortcutText(QChar(u'#')));
        // After the delete, shortcutLines still holds 26 lines, and each empty slot is a single
        // space.
        QCOMPARE(m_definitions->shortcutLines(), QStringList(26, QStringLiteral(" ")));
        QCOMPARE(changed.size(), 3);
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(m_shortcuts->enter({EditAction::Create, QString(national(i)), "t"}, {}),
                     EnterResult::Created);
        }
        QVERIFY(m_shortcuts->full());
        // Once 26 shortcuts exist, a new key still offers Create, but enter returns Full. An empty
        // key offers no Create.
        QCOMPARE(m_shortcuts->keyChanged(QStringLiteral("#")).actions->create, true);
        QCOMPARE(m_shortcuts->enter({EditAction::Create, "#", "t"}, {}), EnterResult::Full);
        QVERIFY(!m_shortcuts->keyChanged(QStringLiteral("")).actions->create);
    }

    // Loading 27 shortcuts keeps only 26, and a 40-character text is cut to 36.
    void loadedShortcutsStopAt26AndKeepTheirText() {
        QList<kalventor::training::ShortcutText> many;
        for (int i = 0; i < 27; ++i) {
            many.append({QChar(static_cast<char16_t>(0xC0 + i)), QStringLiteral("text")});
        }
        many[0].second = QString(40, u'x');
        m_definitions->load({}, many);
        QCOMPARE(m_definitions->shortcuts().size(), 26);
        QCOMPARE(m_definitions->shortcuts().front().second.size(), 36);
    }

private:
    // Types the character first so the editor sets up its state for it, then creates it with a
    // callback that always confirms.
    EnterResult create(char16_t c, const QString& code, const QString& comment = {}) {
        m_local->characterChanged(QString(QChar(c)));
        return m_local->enter({EditAction::Create, QString(QChar(c)), code, comment},
                              [] { return true; });
    }

    // The table and the pool are declared before the owners that refer to them. Members are
    // destroyed in reverse order, so the editors go first, then the definitions, and the table and
    // pool last.
    MorseTable m_table;
    RandomPool m_pool;
    std::unique_ptr<LocalDefinitions> m_definitions;
    std::unique_ptr<LocalCharacterEditor> m_local;
    std::unique_ptr<ShortcutEditor> m_shortcuts;
};

QTEST_GUILESS_MAIN(LocalDefinitionsTest)
#include "localdefinitionstest.moc"
