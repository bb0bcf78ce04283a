// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "clippedtext.h"

#include "base/views/windowplacing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace kalventor::test {

namespace {

/// Rounding in the styles and the fonts' side bearings: a pixel or two is not a cut.
constexpr int tolerance = 2;

/// A name that finds the control: its object name, or its class in its parent's.
QString nameOf(const QWidget& widget) {
    if (!widget.objectName().isEmpty()) {
        return widget.objectName();
    }
    const QWidget* parent = widget.parentWidget();
    const QString parentName = parent != nullptr ? nameOf(*parent) : QString();
    return parentName + QLatin1Char('>') + QLatin1String(widget.metaObject()->className());
}

int textWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

/// The width a label's text asks for, or 0 when the label is not one line of text.
int labelNeed(const QLabel& label) {
    if (label.wordWrap() || label.text().isEmpty() || !label.pixmap().isNull() ||
        label.movie() != nullptr) {
        return 0;
    }
    return label.sizeHint().width();
}

/// The width a button asks for: its text (and icon) beside the indicator or inside the
/// frame, where the style draws it.
int buttonNeed(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return 0;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    int content = textWidth(button, button.text());
    if (!button.icon().isNull()) {
        content += button.iconSize().width() + 4;
    }
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
            return 0;
        }
        return textWidth(button, button.text()) + 2 * tolerance + 2;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
        if (push->autoDefault() || push->isDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    }
    const QRect room = button.style()->subElementRect(element, &option, &button);
    return button.width() - room.width() + content;
}

/// The width a group box's title asks for: the style's label (and check box) inside the box.
int groupBoxNeed(const QGroupBox& box) {
    if (box.title().isEmpty()) {
        return 0;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    if (box.isFlat()) {
        option.features |= QStyleOptionFrame::Flat;
    }
    int left = box.width();
    int right = 0;
    for (const auto part : {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox}) {
        if ((option.subControls & part) == 0) {
            continue;
        }
        const QRect rect = box.style()->subControlRect(QStyle::CC_GroupBox, &option, part, &box);
        left = std::min(left, rect.left());
        right = std::max(right, rect.right() + 1);
    }
    return box.width() + std::max(0, -left) + std::max(0, right - box.width());
}

/// The width of a control that shows: from its left edge to where the first of its parents
/// (up to the window) ends, as a parent cuts what its children paint beyond its edge.
int shownWidth(const QWidget& widget) {
    int width = widget.width();
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !widget.isWindow();
         parent = parent->parentWidget()) {
        width = std::min(width, widget.mapFrom(parent, QPoint(parent->width(), 0)).x());
        if (parent->isWindow()) {
            break;
        }
    }
    return width;
}

void add(std::vector<ClippedText>& found, const QWidget& widget, const QString& text, int needed,
         int actual) {
    actual = std::min(actual, shownWidth(widget));
    if (needed > actual + tolerance) {
        found.push_back({{}, nameOf(widget), {}, text, needed, actual});
    }
}

/// The width a tab asks for: its text and the style's room on both sides.
int tabNeed(const QTabBar& bar, int tab) {
    int content = textWidth(bar, bar.tabText(tab));
    if (!bar.tabIcon(tab).isNull()) {
        content += bar.iconSize().width() + 4;
    }
    return content + bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
}

void checkTabs(std::vector<ClippedText>& found, const QTabBar& bar) {
    const QWidget* owner = qobject_cast<const QTabWidget*>(bar.parentWidget());
    const QWidget& named = owner != nullptr ? *owner : bar;
    int all = 0;
    for (int tab = 0; tab < bar.count(); ++tab) {
        if (!bar.isTabVisible(tab)) {
            continue;
        }
        add(found, named, bar.tabText(tab), tabNeed(bar, tab), bar.tabRect(tab).width());
        all += tabNeed(bar, tab);
    }
    add(found, named, QStringLiteral("(all tabs)"), all, bar.width());
}

} // namespace

std::vector<ClippedText> clippedTexts(const QWidget& window) {
    std::vector<ClippedText> found;
    // the window manager cuts a title wider than the window's title bar
    if (window.isWindow() && !window.windowTitle().isEmpty()) {
        const int needed = base::titleBarWidth(window.windowTitle());
        if (needed > window.width() + tolerance) {
            found.push_back(
                {{}, QStringLiteral("title"), {}, window.windowTitle(), needed, window.width()});
        }
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(found, *label, label->text(), labelNeed(*label), label->width());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(found, *button, button->text(), buttonNeed(*button), button->width());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(found, *box, box->title(), groupBoxNeed(*box), box->width());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            checkTabs(found, *bar);
        }
    }
    return found;
}

QString describe(const ClippedText& clip) {
    return QStringLiteral("%1 / %2 / %3 / \"%4\" / %5 vs %6")
        .arg(clip.window, clip.object, clip.language, clip.text)
        .arg(clip.needed)
        .arg(clip.actual);
}

} // namespace kalventor::test
