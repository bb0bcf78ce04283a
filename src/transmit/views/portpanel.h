// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "transmit/controlregister.h"
#include "transmit/portdiscovery.h"

#include <QWidget>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace Ui {
class PortPanel;
}

namespace kalventor::transmit {

/// The port panel (PanelPort): the serial port and its PTT and CW lines, the TX delay, the
/// parallel port with its pin and logic, and a place for the key lines of the Monitoring
/// mode. It shows what it is told and reports clicks; the rules live with the wiring. Its
/// form is portpanel.ui; the COM items, one per port found, are added at run time.
class PortPanel : public QWidget {
    Q_OBJECT
public:
    explicit PortPanel(QWidget* parent = nullptr);
    ~PortPanel() override;

    /// The "COM" list: "NONE", then `ports`, then "Other..." for a device typed in.
    void setComPorts(const QStringList& ports);
    /// Checks item `item` (0 "NONE") without reporting it.
    void setComItem(int item);
    [[nodiscard]] int comItem() const;
    [[nodiscard]] QStringList comPorts() const { return m_ports; }
    /// The item of "Other...", after the ports.
    [[nodiscard]] int otherComItem() const { return static_cast<int>(m_ports.size()) + 1; }
    /// The device typed in for "Other...", shown beside it; empty for none.
    void setOtherComDevice(const QString& device);
    [[nodiscard]] QString otherComDevice() const { return m_otherDevice; }

    /// The PTT and CW line sets (bit 0 DTR, bit 1 RTS) and the lines the keyer's power
    /// holds: a line in one set cannot be chosen for the other, nor when held.
    void showLines(int ptt, int cw, int held);
    void setTxDelayItem(int item);
    [[nodiscard]] int txDelayItem() const;

    /// LPT1 to LPT3 with their names and addresses.
    void showParallelSlots(const ParallelSlots& slots);
    void setLptItem(int item);
    [[nodiscard]] int lptItem() const;
    void setLptGroupEnabled(bool enabled);
    /// LPTx and its address field, without reporting either.
    void setUserAddress(bool checked, const QString& field);
    [[nodiscard]] QString userAddressField() const;
    void setPin(LptPin pin);
    [[nodiscard]] LptPin pin() const;
    void setNegativeLogic(const std::array<bool, 4>& negative);
    [[nodiscard]] std::array<bool, 4> negativeLogic() const;
    /// Why the parallel port in use cannot be reached, under its group; empty hides it.
    void showParallelError(const QString& reason);

    /// Where the Monitoring mode's key-line and power boxes go.
    [[nodiscard]] QVBoxLayout& keyerPlace();

Q_SIGNALS:
    /// A port of the list or "NONE" was clicked.
    void comChosen(int item);
    /// "Other..." was clicked: the device is to be asked for.
    void otherComClicked();
    void pttLineClicked(int line, bool on);
    void cwLineClicked(int line, bool on);
    void txDelayChosen(int item);
    void lptChosen(int item);
    void slotAddressEdited(int lpt, const QString& text);
    void userAddressToggled(bool checked);
    void userAddressEdited(const QString& text);
    void pinChosen(kalventor::transmit::LptPin pin);
    void logicClicked(kalventor::transmit::LptPin pin, bool negative);
    void closeClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    /// The texts of the language installed.
    void retranslate();
    void showOtherCom();
    void connectSerialSide();
    void connectParallelSide();

    std::unique_ptr<Ui::PortPanel> m_ui;
    QStringList m_ports;
    QString m_otherDevice;
    QButtonGroup* m_com;
    std::array<QCheckBox*, 2> m_ptt{};
    std::array<QCheckBox*, 2> m_cw{};
    QButtonGroup* m_delay;
    QButtonGroup* m_lpt;
    std::array<QLineEdit*, 3> m_slotFields{};
    QButtonGroup* m_pins;
    std::array<QCheckBox*, 4> m_logic{};
};

} // namespace kalventor::transmit
