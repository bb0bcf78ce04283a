// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/lessonbook.h"
#include "training/lessoncaption.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace kalventor::training {

class RandomPool;

/// The chosen-character panel (PanelChoixRandom): the edit text of the chosen characters
/// above a list that shows 20 lessons of the active set at a time, the page shown, the
/// selected item, and applying the text to the pool. Selecting an item copies it into the
/// edit text, as a simple combo box does. The view refreshes itself after each call.
class LessonChooser : public QObject {
    Q_OBJECT
public:
    static constexpr int maxTextLength = 70;

    /// What a navigation key did; Refused asks the view to beep.
    enum class Navigation { Moved, Refused, Ignored };

    /// Page, selection and edit text together, as Cancel restores them.
    struct State {
        int page = 1;
        int selectionPage = 1;
        int selected = -1;
        QString text;
        bool operator==(const State&) const = default;
    };

    LessonChooser(const LessonBook& book, RandomPool& pool, QObject* parent = nullptr);

    /// LessonPage, 1..3 (settings key PAGE).
    [[nodiscard]] int page() const { return m_state.page; }
    /// Shows `page` (outside 1..3: page 1); the selection page follows. Used at start-up.
    void setPage(int page);
    /// The lesson numbers beside the list (Label3), one per line: "#01" .. "#20" on page 1.
    [[nodiscard]] QString pageNumbersLabel() const;
    [[nodiscard]] bool previousPageEnabled() const { return m_state.page > 1; }
    [[nodiscard]] bool nextPageEnabled() const { return m_state.page < LessonBook::pageCount; }
    /// The 20 items of the page shown.
    [[nodiscard]] QStringList items() const { return m_book.pageItems(m_state.page); }
    [[nodiscard]] int selectedIndex() const { return m_state.selected; }
    [[nodiscard]] int selectionPage() const { return m_state.selectionPage; }
    /// The lesson number of the selected item, 0 when none (a right click hands it to the
    /// lesson settings).
    [[nodiscard]] int selectedLessonNumber() const;

    /// The chosen characters (BoxCaracteresChoix), lower case, at most 70 characters.
    [[nodiscard]] const QString& text() const { return m_state.text; }
    void setText(const QString& text);
    /// The edit text as the user typed or pasted it. A choice holds no spaces, so the blank
    /// that stands for no choice goes as soon as something is typed beside it.
    void textTyped(const QString& text);
    /// A click on list item `index` (0..19).
    void selectItem(int index);
    /// Selects the first item equal to the edit text, or none.
    void selectItemMatchingText();

    [[nodiscard]] const State& state() const { return m_state; }
    void restore(const State& state) { m_state = state; }

    /// Opening the panel: what Cancel will restore.
    void open() { m_atOpen = m_state; }
    /// ButtonCancelChoixClick.
    void cancel() { m_state = m_atOpen; }

    Navigation keyUp();
    Navigation keyDown();
    Navigation altUp();
    Navigation altDown();
    /// The page buttons; false asks for a beep (first or last page).
    bool SpeedButtonChoixMoinsClick();
    bool SpeedButtonChoixPlusClick();
    /// Shows page 1 of the active set with its first item selected (a new set of lessons).
    void showFirstPage();

    /// OK: applies the edit text to the pool and names the set. False (a beep) when the
    /// text is empty or a single space.
    bool ButtonChoixCaractereOKClick();
    /// The name of the set the last OK applied.
    [[nodiscard]] const LessonCaption& caption() const { return m_caption; }

    /// CHOSEN_CHAR: the edit text without the characters the code page cannot hold (OK
    /// skips them too), or empty when the line is not written (empty text or a text
    /// starting with a space).
    [[nodiscard]] QString chosenCharSetting() const;
    /// End of start-up: selects the item equal to the edit text and applies it when it is
    /// neither empty nor a single space.
    void applyAfterStartUp();

Q_SIGNALS:
    /// The pool's chosen characters were rewritten: the Chosen set becomes active.
    void chosenCharactersApplied();

private:
    [[nodiscard]] bool hasApplicableText() const;
    void showPage(int page);
    [[nodiscard]] int itemToName(const QStringList& shown) const;

    const LessonBook& m_book;
    RandomPool& m_pool;
    State m_state;
    State m_atOpen;
    LessonCaption m_caption = LessonCaption::forSet(CharacterSet::Chosen);
};

} // namespace kalventor::training
