// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/displayoptionswiring.h"

#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "base/localizedtexts.h"
#include "shell/clipboardcommands.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QMenu>
#include <cmath>

namespace kalventor::app {

namespace {
// Reverses an enlargement: 1000 pixels at 125 % give 800.
int unscaled(int pixels, int percent) {
    return static_cast<int>(std::lround(pixels * 100.0 / percent));
}

// The font the dialog starts from when none was chosen; the TypeWriter hint lets Qt pick a
// fixed-pitch font if this one is missing.
QFont firstFont() {
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}
} // namespace

DisplayOptionsWiring::DisplayOptionsWiring(const FeatureContext& context, Options options,
                                           QObject* parent)
    : QObject(parent), m_ctx(context), m_options(std::move(options)),
      m_secondary(m_ctx.frame.widget()) {
    connectMenus();
}

void DisplayOptionsWiring::connectMenus() {
    const shell::DisplayMenuItems& menus = m_ctx.parts.displayMenus;
    // Enlargement menu items and zoomPercents share one order: item i asks for zoomPercents[i].
    for (std::size_t i = 0; i < menus.enlargeTo.size(); ++i) {
        connect(menus.enlargeTo.at(i), &QAction::triggered, this,
                [this, i] { enlargeTo(shell::zoomPercents.at(i)); });
    }
    connect(menus.font, &QAction::triggered, this, &DisplayOptionsWiring::MenuPoliceClick);
    connect(menus.copy, &QAction::triggered, this, &DisplayOptionsWiring::menuCopierClick);
    connect(menus.paste, &QAction::triggered, this, &DisplayOptionsWiring::MenuCollerClick);
}

void DisplayOptionsWiring::applySettings(const Settings& settings) {
    // A font that does not parse leaves m_font empty, and no font is passed on.
    m_font = shell::FontChoice::parse(settings.window.font);
    if (m_font) {
        m_options.fontChosen(*m_font, false);
    }
    m_ctx.parts.displayMenus.enlarge->setEnabled(zoomOffered());
    const int percent = settings.window.mainZoomPercent;
    // Only a known step other than 100 is applied. A stored 1500 × 1000 window at 150 % is laid
    // out at 1000 × 667 before scaling.
    if (zoomOffered() && percent != 100 && shell::zoomStep(percent)) {
        // the remembered size is the enlarged one: the window is laid out at 100 % first
        const WindowSize& size = settings.window.mainWindowSize;
        if (size.width > 0 && size.height > 0) {
            m_ctx.frame.setWindowSize(
                {unscaled(size.width, percent), unscaled(size.height, percent)});
        }
        m_mainScaler.apply(m_ctx.frame.widget(), percent);
        m_percent = percent;
        m_secondary.setPercent(percent);
        m_options.enlarged(*shell::zoomStep(percent), true);
    }
    // The check mark follows m_percent whether or not a stored enlargement was applied.
    checkZoomItem(m_percent);
}

void DisplayOptionsWiring::storeSettings(Settings& settings) const {
    settings.window.mainZoomPercent = m_percent;
    // "NO" stands for no font chosen.
    settings.window.font = m_font ? m_font->format() : QStringLiteral("NO");
}

void DisplayOptionsWiring::checkZoomItem(int percent) {
    const auto& items = m_ctx.parts.displayMenus.enlargeTo;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items.at(i)->setChecked(shell::zoomPercents.at(i) == percent);
    }
}

void DisplayOptionsWiring::enlargeTo(int percent) {
    const auto step = shell::zoomStep(percent);
    // A refused step re-checks the current item, undoing the check the click itself put on the new
    // one.
    if (!step || percent == m_percent || !zoomOffered()) {
        checkZoomItem(m_percent);
        return;
    }
    checkZoomItem(percent);
    if (m_options.leaveKidsMode) {
        m_options.leaveKidsMode();
    }
    // open secondary windows take the new enlargement when they are opened again
    m_secondary.hideShown();
    // Restored before applying, so each step starts from the unscaled window.
    m_mainScaler.restore();
    m_mainScaler.apply(m_ctx.frame.widget(), percent);
    m_percent = percent;
    m_secondary.setPercent(percent);
    m_options.enlarged(*step, !m_started);
}

void DisplayOptionsWiring::MenuPoliceClick() {
    // Fonts are chosen only at 100 %; other sizes get a warning.
    if (m_percent != 100) {
        m_ctx.shell.warn(m_ctx.shell.texts().fontAtOtherSizes);
        return;
    }
    const QFont initial = m_font ? m_font->font() : firstFont();
    const std::optional<QFont> picked = m_options.pickFont(initial, &m_ctx.frame.widget());
    if (!picked) {
        return;
    }
    // A cancelled dialog returns earlier and keeps the old font; a new font keeps the previous
    // colour, or 0 when there was none.
    m_font = shell::FontChoice::fromFont(*picked, m_options.screenDpi, m_font ? m_font->colour : 0);
    m_options.fontChosen(*m_font, true);
}

void DisplayOptionsWiring::menuCopierClick() {
    // The areas are asked for anew on each copy; a false result means nothing to copy.
    if (!shell::ClipboardCommands(m_options.clipboardAreas()).copy()) {
        m_ctx.shell.warn(m_ctx.shell.texts().nothingToCopy);
    }
}

void DisplayOptionsWiring::MenuCollerClick() {
    // Paste gives no result and no warning.
    shell::ClipboardCommands(m_options.clipboardAreas()).paste();
}

} // namespace kalventor::app
