// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <array>

namespace kalventor::sources {

/// The six message memories the user sends often, numbered 1 to 6; an empty text is no
/// message. The beacon assembles its text from them too.
class MessageMemories {
public:
    static constexpr int count = 6;
    using Texts = std::array<QString, count>;

    MessageMemories() = default;
    explicit MessageMemories(Texts texts) : m_texts(std::move(texts)) {}

    /// Memory `number` (1..6); empty for a number outside.
    [[nodiscard]] QString text(int number) const;
    void setText(int number, const QString& text);
    [[nodiscard]] bool isEmpty(int number) const { return text(number).isEmpty(); }
    [[nodiscard]] const Texts& texts() const { return m_texts; }

private:
    [[nodiscard]] static bool valid(int number) { return number >= 1 && number <= count; }

    Texts m_texts{QStringLiteral("73 de TARVEL")};
};

} // namespace kalventor::sources
