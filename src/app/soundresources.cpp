// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/soundresources.h"

#include "audio/wavreader.h"
#include "morse/elementtiming.h"

#include <QFile>

// Resources compiled into a static library are registered by hand.
static void registerSoundResources() {
    Q_INIT_RESOURCE(sounds);
}

namespace kalventor::app {

namespace {

/// Reads a 22050 Hz recording as stereo; a mono one is heard on both sides.
std::vector<std::int16_t> loadStereo(const QString& resource) {
    static const bool registered = (registerSoundResources(), true);
    (void)registered;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    const auto wav =
        audio::readWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
    if (!wav || wav->sampleRate != morse::framesPerSecond) {
        return {};
    }
    if (wav->channels == 1) {
        std::vector<std::int16_t> both;
        both.reserve(2 * wav->samples.size());
        for (const std::int16_t value : wav->samples) {
            both.insert(both.end(), {value, value});
        }
        return both;
    }
    return wav->channels == 2 ? wav->samples : std::vector<std::int16_t>{};
}

} // namespace

std::vector<std::int16_t> SoundResources::closingSound() {
    return loadStereo(QStringLiteral(":/sounds/SON_FERMETURE_SESSION.wav"));
}

std::vector<std::int16_t> SoundResources::applause() {
    return loadStereo(QStringLiteral(":/sounds/APP.WAV"));
}

} // namespace kalventor::app
