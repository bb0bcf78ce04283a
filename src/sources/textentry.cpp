// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/textentry.h"

#include "audio/playbackengine.h"
#include "morse/ansicodec.h"

namespace kalventor::sources {

namespace {

// The dead keys of the usual layouts reach the box but are never played.
bool isDeadKey(char32_t c) { return c == U'^' || c == 0xA8 || c == U'~' || c == U'`'; }

constexpr char32_t firstUnqueuedCode = 256;

} // namespace

TextEntry::TextEntry(audio::PlaybackEngine& engine, QObject* parent)
    : QObject(parent), m_engine(engine) {}

bool TextEntry::keyTyped(char32_t character) {
    if (isDeadKey(character) || character >= firstUnqueuedCode) {
        return false;
    }
    const char byte = static_cast<char>(morse::ansi::fromUnicode(character));
    m_engine.enqueue(std::string_view(&byte, 1));
    m_playText = true;
    Q_EMIT playingChanged(true);
    m_engine.StartClick();
    return true;
}

bool TextEntry::backspace() { return m_engine.unqueueLast(); }

void TextEntry::endOfPlay() {
    m_playText = false;
    Q_EMIT playingChanged(false);
}

} // namespace kalventor::sources
