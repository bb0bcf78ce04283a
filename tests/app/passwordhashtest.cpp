// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/passwordhash.h"

#include <QRegularExpression>
#include <QTest>

using kalventor::app::PasswordHash;

namespace {
// A low iteration count keeps the tests quick; the expected text carries it as $1000$.
constexpr int quick = 1000;
}

/// The stored form of the instructor's password.
class PasswordHashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored text has four $-separated fields (scheme, count, salt and hash), and the password
    // itself appears nowhere in it.
    void aHashDescribesItselfAndHidesThePassword() {
        const QString stored = PasswordHash::create(QStringLiteral("Secret12"), quick);
        const QRegularExpression form(
            QStringLiteral(R"(^pbkdf2-sha256\$1000\$[A-Za-z0-9+/]{22}==\$[A-Za-z0-9+/]{43}=$)"));
        // 22 characters plus == make 16 bytes in base 64, and 43 plus = make 32 bytes, the size of
        // a SHA-256 digest.
        QVERIFY2(form.match(stored).hasMatch(), qPrintable(stored));
        QVERIFY(!stored.contains(QStringLiteral("Secret12")));
        QVERIFY(PasswordHash::isValid(stored));
        QVERIFY(PasswordHash::looksLikeHash(stored));
    }

    void onlyThePasswordMatches_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("ten characters") << QStringLiteral("abcdefghij");
        QTest::newRow("accented and symbols") << QStringLiteral("é$=ü ç!€");
        QTest::newRow("one character") << QStringLiteral("x");
    }
    // A stored hash accepts its own password and refuses a longer one, a changed one and the empty
    // string.
    void onlyThePasswordMatches() {
        QFETCH(QString, password);
        const QString stored = PasswordHash::create(password, quick);
        QVERIFY(PasswordHash::matches(stored, password));
        QVERIFY(!PasswordHash::matches(stored, password + u'x'));
        QVERIFY(!PasswordHash::matches(stored, password.toUpper() + u'Z'));
        QVERIFY(!PasswordHash::matches(stored, QString()));
    }

    // Hashing the same password twice gives different texts, so each salt is new; either text
    // still checks.
    void eachHashHasItsOwnSalt() {
        const QString first = PasswordHash::create(QStringLiteral("same"), quick);
        const QString second = PasswordHash::create(QStringLiteral("same"), quick);
        QVERIFY(first != second);
        QVERIFY(PasswordHash::matches(second, QStringLiteral("same")));
    }

    // The count is read from the stored text, so a hash made with 3 iterations checks. Putting $4$
    // in its place gives a different digest, and the check fails.
    void theStoredCountIsUsed() {
        // a hash made with another count still checks
        const QString stored = PasswordHash::create(QStringLiteral("pw"), 3);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$3$")));
        QVERIFY(PasswordHash::matches(stored, QStringLiteral("pw")));
        QString tampered = stored;
        tampered.replace(QStringLiteral("$3$"), QStringLiteral("$4$"));
        QVERIFY(!PasswordHash::matches(tampered, QStringLiteral("pw")));
    }

    // good splits at $ into scheme, count, salt and hash as f[0] to f[3], and each row spoils one
    // part. Rows that keep the pbkdf2-sha256 scheme still look like a hash, although none of them
    // is valid.
    void damagedTextsMatchNothing_data() {
        const QString good = PasswordHash::create(QStringLiteral("pw"), quick);
        const QStringList f = good.split(u'$');
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("looksLikeHash");
        QTest::newRow("clear text") << QStringLiteral("pw") << false;
        QTest::newRow("other scheme") << QStringLiteral("md5$1000$%1$%2").arg(f[2], f[3]) << false;
        QTest::newRow("count missing")
            << QStringLiteral("pbkdf2-sha256$$%1$%2").arg(f[2], f[3]) << true;
        QTest::newRow("count zero")
            << QStringLiteral("pbkdf2-sha256$0$%1$%2").arg(f[2], f[3]) << true;
        QTest::newRow("count too large")
            << QStringLiteral("pbkdf2-sha256$999999999$%1$%2").arg(f[2], f[3]) << true;
        QTest::newRow("salt not base 64")
            << QStringLiteral("pbkdf2-sha256$1000$@@@$%1").arg(f[3]) << true;
        QTest::newRow("hash cut short")
            << QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(f[2], f[3].left(20)) << true;
        QTest::newRow("a field too many") << good + QStringLiteral("$x") << true;
    }
    void damagedTextsMatchNothing() {
        QFETCH(QString, stored);
        QFETCH(bool, looksLikeHash);
        QVERIFY(!PasswordHash::isValid(stored));
        QVERIFY(!PasswordHash::matches(stored, QStringLiteral("pw")));
        QCOMPARE(PasswordHash::looksLikeHash(stored), looksLikeHash);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PasswordHashTest)
#include "passwordhashtest.moc"
