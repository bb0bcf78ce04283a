// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class MaskedTextPanel;
}

namespace kalventor::sources {

/// The two delimiters of masked text, each one character or none.
struct MaskDelimiters {
    std::optional<QChar> start;
    std::optional<QChar> end;
    bool operator==(const MaskDelimiters&) const = default;
};

/// "MASKED TEXT DELIMITORS": two one-character fields forced to lower case, OK, Cancel and
/// help. It shows delimiters and announces what the user confirms.
class MaskedTextPanel : public QWidget {
    Q_OBJECT
public:
    explicit MaskedTextPanel(QWidget* parent = nullptr);
    ~MaskedTextPanel() override;

    /// Fills the fields and focuses the start field.
    void showDelimiters(const MaskDelimiters& delimiters);
    [[nodiscard]] MaskDelimiters entered() const;
    void focusStart();

Q_SIGNALS:
    void okClicked();
    void cancelClicked();
    void helpClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::MaskedTextPanel> m_ui;
};

} // namespace kalventor::sources
