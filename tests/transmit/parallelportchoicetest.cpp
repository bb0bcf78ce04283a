// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The parallel-port half of the port panel: items without a port, the address fields, the
// user's own address and its warnings, and a saved address.
#include "transmit/parallelportchoice.h"

#include <QTest>

using namespace kalventor::transmit;
using kalventor::base::LocalizedTexts;

namespace {

// Three slots, with only the first named and addressed. Slots two and three are
// default-constructed, so items 2 and 3 have no port behind them.
ParallelSlots onlyLpt1() {
    return {ParallelSlot{QStringLiteral("LPT1"), 0x378}, ParallelSlot{}, ParallelSlot{}};
}

} // namespace

class ParallelPortChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Item 1 has a port and is accepted. Item 2 has none, so it is refused and the choice stays at
    // item 1 with target {1, 0x378}. Item 0 means no parallel port: the choice is not in use and
    // has no target.
    void anItemWithoutAPortKeepsThePreviousChoice() {
        ParallelPortChoice choice(onlyLpt1());
        QVERIFY(choice.chooseItem(1));
        QVERIFY(!choice.chooseItem(2));
        QCOMPARE(choice.item(), 1);
        QCOMPARE(choice.target(), std::optional(LptTarget{1, 0x378}));
        QVERIFY(choice.chooseItem(0));
        QVERIFY(!choice.inUse());
        QCOMPARE(choice.target(), std::nullopt);
    }

    // An address field must be bracketed hexadecimal. "[0278h]" gives slot 2 address 0x278, and
    // only then can item 2 be chosen.
    void anAddressFieldGivesItsSlotAnAddress() {
        ParallelPortChoice choice(onlyLpt1());
        choice.setSlotAddressText(2, QStringLiteral("[0x78h]")); // not hexadecimal: ignored
        QVERIFY(!choice.chooseItem(2));
        choice.setSlotAddressText(2, QStringLiteral("[0278h]"));
        QVERIFY(choice.chooseItem(2));
        QCOMPARE(choice.target(), std::optional(LptTarget{2, 0x278}));
    }

    // A saved address replaces the discovered one in the chosen slot, 0x378 becoming 0x278, and
    // the target follows. Passing 0 leaves the slot's address unchanged.
    void aSavedAddressReplacesTheDiscoveredOne() {
        ParallelPortChoice choice(onlyLpt1());
        QVERIFY(choice.chooseItem(1));
        choice.applySavedAddress(savedAddress(QStringLiteral("[0278h]")));
        QCOMPARE(choice.target(), std::optional(LptTarget{1, 0x278}));
        choice.applySavedAddress(0); // unreadable: the address stays
        QCOMPARE(choice.slots().at(0).address, std::uint16_t{0x278});
    }

    // The user's address must be four hex digits. "378" is refused with a beep, a cleared field,
    // and a warning listing the detected ports. "0x78" is refused without a beep. "03bc" is
    // accepted in any case, warns with lptCaution, and targets slot 0. The final true argument
    // suppresses the warnings.
    void theUsersAddressNeedsFourHexadecimalDigits() {
        const LocalizedTexts texts;
        ParallelPortChoice choice(onlyLpt1());
        auto check = choice.checkUserAddress(QStringLiteral("378"), texts, false);
        QVERIFY(!check.checked && check.beep && check.clearField);
        QCOMPARE(check.warnings, QStringList{texts.lptAddressInvalid + texts.lptDetected +
                                             QStringLiteral("LPT1 : [0378h]\n")});
        check = choice.checkUserAddress(QStringLiteral("0x78"), texts, false);
        QVERIFY(!check.checked && !check.beep && check.clearField);
        QCOMPARE(check.warnings, QStringList{texts.lptAddressError});
        QVERIFY(!choice.inUse());
        check = choice.checkUserAddress(QStringLiteral("03bc"), texts, false);
        QVERIFY(check.checked);
        QCOMPARE(check.warnings, QStringList{texts.lptCaution});
        QCOMPARE(choice.target(), std::optional(LptTarget{0, 0x3BC}));
        choice.uncheckUserAddress();
        QCOMPARE(choice.target(), std::nullopt);
        QVERIFY(choice.checkUserAddress(QStringLiteral("03BC"), texts, true).warnings.isEmpty());
    }

    // With no slots filled, the warning ends with lptNone in place of a port list.
    void noDetectedPortIsSaid() {
        const LocalizedTexts texts;
        ParallelPortChoice choice(ParallelSlots{});
        const auto check = choice.checkUserAddress(QString(), texts, false);
        QCOMPARE(check.warnings,
                 QStringList{texts.lptAddressInvalid + texts.lptDetected + texts.lptNone});
    }
};

QTEST_GUILESS_MAIN(ParallelPortChoiceTest)
#include "parallelportchoicetest.moc"
