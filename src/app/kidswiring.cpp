// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/kidswiring.h"

#include "app/soundresources.h"
#include "audio/playbackengine.h"
#include "base/clock.h"
#include "monitor/characterdecoder.h"
#include "monitor/keyinputs.h"
#include "monitor/rabbitanimation.h"
#include "monitor/views/kidsview.h"
#include "monitor/views/monitorpanel.h"
#include "shell/windowparts.h"

#include <QAction>
#include <QLineEdit>

namespace kalventor::app {

using monitor::RabbitAnimation;

namespace {

monitor::KidsView::Pictures picturesOf(const shell::KidsParts& parts) {
    return {parts.keyUp, parts.keyDown, parts.rabbit, parts.charts, parts.chartBar};
}

} // namespace

// The menu item drives toggled; its check state is mirrored to the panel's button, and a click on
// that button triggers the item.
KidsWiring::KidsWiring(const Context& context, QObject* parent)
    : QObject(parent), m_form(context.frame), m_engine(context.engine), m_decoder(context.decoder),
      m_panel(context.panel), m_item(context.parts.monitorMenus.kids),
      m_textField(context.parts.shared.textBox),
      m_rabbit(std::make_unique<RabbitAnimation>(context.clock.createTimer())),
      m_view(new monitor::KidsView(picturesOf(context.parts.kids), context.table, this)) {
    connect(m_item, &QAction::triggered, this, &KidsWiring::toggled);
    connect(m_item, &QAction::toggled, &m_panel, &monitor::MonitorPanel::setKidsDown);
    connect(&m_panel, &monitor::MonitorPanel::kidsClicked, m_item, &QAction::trigger);
    connect(m_textField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The target is the text lower-cased with spaces removed, for example "Hello World"
        // becomes "helloworld"; editing it while the kids view is on stops the rabbit.
        m_target = text.toLower().remove(u' ');
        updateTarget();
        if (m_on) {
            m_rabbit->stop();
        }
    });
    connect(&m_decoder, &monitor::CharacterDecoder::wordMatched, m_rabbit.get(),
            &RabbitAnimation::success);
    connect(&m_decoder, &monitor::CharacterDecoder::animationStopRequested, m_rabbit.get(),
            &RabbitAnimation::stop);
    connect(m_rabbit.get(), &RabbitAnimation::pictureChanged, m_view,
            &monitor::KidsView::showRabbit);
    connect(m_rabbit.get(), &RabbitAnimation::applauseRequested, this, [this] {
        // The applause is read only the first time it is requested and kept for later plays.
        if (m_applause.empty()) {
            m_applause = SoundResources::applause(); // read when first heard
        }
        m_engine.playSound(m_applause);
    });
    // only the applause: a sound another mode left playing is not the rabbit's to cut
    connect(m_rabbit.get(), &RabbitAnimation::soundStopRequested, this, [this] {
        if (m_on) {
            m_engine.stopSound();
        }
    });
    connect(&context.inputs, &monitor::KeyInputs::straightKeyChanged, this, [this](bool down) {
        // The key picture follows the straight key only while the kids view is shown.
        if (m_on) {
            m_view->showKey(down);
        }
    });
}

KidsWiring::~KidsWiring() = default;

void KidsWiring::applySettings(const Settings& settings) {
    m_item->setChecked(settings.monitor.kidsTextControl);
    m_view->setChartPosition(settings.monitor.chartBarPosition);
    // A zoom of 0 or less counts as 100 percent.
    m_zoom = settings.window.mainZoomPercent > 0 ? settings.window.mainZoomPercent : 100;
    m_kidsSize = settings.monitor.kidsWindowSize;
    // never set: room for the pictures beside the window and the charts below it
    if (m_kidsSize.width == 0) {
        // A size of 0 was never stored, so one is made from the current window plus room for the
        // pictures beside it and the charts below.
        m_kidsSize.width = m_form.size().width() + monitor::KidsView::pictureWidth + 30;
    }
    if (m_kidsSize.height == 0) {
        m_kidsSize.height = m_form.size().height() + monitor::KidsView::chartHeight + 10;
    }
    updateTarget();
}

void KidsWiring::storeSettings(Settings& settings) const {
    settings.monitor.kidsTextControl = m_item->isChecked();
    settings.monitor.chartBarPosition = m_view->chartPosition();
    // While on, the stored kids size is the current window in percent, and the main window size is
    // the one saved by enter, not the enlarged kids window.
    settings.monitor.kidsWindowSize = m_on ? percentOf(m_form.size()) : m_kidsSize;
    if (m_on) {
        settings.window.mainWindowSize = {m_normalSize.height(), m_normalSize.width()};
    }
}

void KidsWiring::toggled(bool checked) {
    // The decoder's target is updated first, so unchecking stops word matching at once; entering
    // needs monitoring to be active as well.
    updateTarget();
    if (!checked) {
        leave();
    } else if (m_monitoring && !m_on) {
        enter();
    }
}

void KidsWiring::monitoringEntered() {
    m_monitoring = true;
    if (m_item->isChecked() && !m_on) {
        enter();
    }
}

void KidsWiring::monitoringLeft() {
    m_monitoring = false;
    leave();
}

void KidsWiring::enter() {
    // The normal size is saved before resizing; leave restores it.
    m_normalSize = m_form.size();
    m_form.setWindowSize(kidsSize());
    m_on = true;
    m_rabbit->stop();
    m_view->setShown(true);
}

void KidsWiring::leave() {
    // Returning when not on lets monitoringLeft and toggled call this without checking first.
    if (!m_on) {
        return;
    }
    m_rabbit->stop(); // the applause too
    m_view->setShown(false);
    // The kids size is kept in percent of the zoom, so a zoom change between uses scales it.
    m_kidsSize = percentOf(m_form.size());
    m_form.setWindowSize(m_normalSize);
    m_on = false;
}

void KidsWiring::setDisplayZoom(int percent) {
    m_zoom = percent > 0 ? percent : 100;
}

bool KidsWiring::stopAnimation() {
    // Reports whether an animation was actually stopped, which lets textFieldKey decide whether
    // the key was used.
    if (!m_rabbit->running()) {
        return false;
    }
    m_rabbit->stop();
    return true;
}

void KidsWiring::monitorCleared() {
    if (m_on) {
        m_rabbit->stop();
    }
}

bool KidsWiring::textFieldKey(int key) {
    // Only the paging and arrow keys count, and only when they stop a running animation is the key
    // reported as taken.
    const bool paging = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up ||
                        key == Qt::Key_Down;
    return paging && stopAnimation();
}

void KidsWiring::updateTarget() {
    // An unchecked item gives the decoder an empty target.
    m_decoder.setKidsTarget(m_item->isChecked() ? m_target : QString());
}

QSize KidsWiring::kidsSize() const {
    return {RabbitAnimation::kidsPixels(m_kidsSize.width, m_zoom),
            RabbitAnimation::kidsPixels(m_kidsSize.height, m_zoom)};
}

WindowSize KidsWiring::percentOf(QSize size) const {
    // WindowSize is filled height first, the same order storeSettings uses for mainWindowSize.
    return {RabbitAnimation::kidsPercent(size.height(), m_zoom),
            RabbitAnimation::kidsPercent(size.width(), m_zoom)};
}

} // namespace kalventor::app
