// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend. The program runs as one long call of main; -sASYNCIFY lets every wait, and
// every poll that finds no key, return to the browser's event loop, which is
// when key events arrive, the canvas is painted and tones are scheduled. A wait sleeps to its end
// in one go; a key that arrives wakes it at once. Tones start after the first key press, since browsers
// allow sound only after a user gesture. Not supported: the mouse, full screen from the program
// (the browser's own F11 works), sound while the tab is in the background (browsers also slow a
// hidden tab's timers to one a second, so the program then runs slowly).
#include "platform/web/web_backend.h"

#include "platform/picture_fit.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_page_values.h"
#include "platform/web/web_pace.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tastmod {
namespace {

// A poll that finds no key sleeps this long; a key wakes it at once.
constexpr int idleMs = 250;
// A stretch of drawing without a wait longer than this gives the browser a turn all the same,
// so the tab never stops answering.
constexpr double longestBusyMs = 200;

// clang-format off
// Returns to the browser for `ms` milliseconds, or until a key arrives (pageWake), whichever is
// first. The program resumes from a timer or a microtask, never from inside the key handler.
EM_JS(void, pageSleep, (int ms), {
    Asyncify.handleSleep(function (wakeUp) {
        const timer = setTimeout(function () {
            Module.tastmod.wake = null;
            wakeUp();
        }, ms);
        Module.tastmod.wake = function () {
            Module.tastmod.wake = null;
            clearTimeout(timer);
            Promise.resolve().then(wakeUp);
        };
    });
});

EM_JS(void, pageWake, (), {
    if (Module.tastmod.wake)
        Module.tastmod.wake();
});

EM_JS(double, pageSecondsSinceMidnight, (), {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});

// Rows [first, first + count) of the picture onto the canvas, 640 pixels wide; the page, which
// shows that canvas scaled, hears which rows changed. The page may give the program another
// canvas (Module.canvas) and have the whole picture shown there again (tastmod.showAgain).
EM_JS(void, pageShowRows, (const std::uint8_t* rgba, int first, int count), {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, count * 640 * 4);
    Module.canvas.getContext('2d').putImageData(new ImageData(bytes, 640, count), 0, first);
    if (Module.tastmod.present)
        Module.tastmod.present(first, count);
});

// The page enlarges the picture through the program (tastmod.enlarge below) while it runs; the
// rows come back band by band, each as an ImageData for the page's canvas.
// The picture's fit (picture_fit.h) stays offered after the end, for the page's own drawing then.
EM_JS(void, pageOfferEnlarging, (void* backend), {
    Module.tastmod.enlarge = function (width, height, first, count) {
        _tastmodEnlarge(backend, width, height, first, count);
    };
    Module.tastmod.showAgain = function () {
        _tastmodShowAgain(backend);
    };
    Module.tastmod.fit = function (width, height) {
        const w = _tastmodFitWidth(width, height), h = _tastmodFitHeight(width, height);
        return { width: w, height: h, factor: _tastmodSharpFactor(w, h), whole: _tastmodWholeFactor(w, h) !== 0 };
    };
});

EM_JS(void, pageWithdrawEnlarging, (), {
    Module.tastmod.enlarge = null;
    Module.tastmod.showAgain = null;
    Module.tastmod.savePicture = null;
});

EM_JS(void, pageOfferSaving, (void* backend), {
    Module.tastmod.savePicture = function () {
        _tastmodSavePicture(backend);
    };
});

// The screen's 640 x 480 colour numbers and its 16 palette entries (r, g, b) for the page's
// picture file, which the page writes (page/picture_file.mjs).
EM_JS(void, pageSavePicture, (const std::uint8_t* pixels, const std::uint8_t* palette, int scale, int pixelsPerMetre), {
    if (Module.tastmod.pictureToSave)
        Module.tastmod.pictureToSave({ pixels: HEAPU8.slice(pixels, pixels + 640 * 480), palette: HEAPU8.slice(palette, palette + 48),
                                       width: 640, height: 480, scale: scale, pixelsPerMetre: pixelsPerMetre });
});

// The page's listening (page/listening.mjs) asks for the sound of the page on the screen: 16-bit
// samples at the rate it names, copied out, or null when there is nothing to hear.
EM_JS(void, pageOfferListening, (void* backend), {
    Module.tastmod.listeningSound = function (rate) {
        const count = _tastmodListen(backend, rate);
        if (count <= 0)
            return null;
        const at = _tastmodListened(backend) >> 1;
        return HEAP16.slice(at, at + count);
    };
});

EM_JS(void, pageWithdrawListening, (), {
    Module.tastmod.listeningSound = null;
});

EM_JS(void, pageShowEnlarged, (const std::uint8_t* rgba, int width, int first, int count), {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, count * width * 4);
    Module.tastmod.showEnlarged(new ImageData(bytes, width, count), first);
});

// The first key press makes the audio context (browsers start sound only after a gesture); it
// rests a second later unless a tone comes.
EM_JS(void, pageAllowSound, (), {
    if (Module.tastmod.audio !== undefined)
        return;
    try {
        Module.tastmod.audio = new (window.AudioContext || window.webkitAudioContext)();
    } catch (e) {
        Module.tastmod.audio = null;
        return;
    }
    Module.tastmod.audio.resume();
    Module.tastmod.audioRest = setTimeout(function () {
        Module.tastmod.audio.suspend();
    }, 1000);
});

// A square wave of `hz` from program time `start` for `seconds`, unless the page's mute button is on. Program time maps to audio time
// by one offset, so tones queued back to back stay back to back; the offset is set anew (with
// 20 ms to spare) whenever a tone would start in the audio context's past. A second after the
// last tone the context is suspended, since a running one costs CPU even in silence; its clock
// stands still meanwhile, so the next tone sets the offset anew.
EM_JS(void, pagePlayTone, (double start, double now, double seconds, int hz), {
    const audio = Module.tastmod.audio;
    if (!audio || audio.state === 'closed' || Module.tastmod.muted)
        return;
    if (audio.state === 'suspended' && !Module.tastmod.audioWaking) {
        Module.tastmod.audioWaking = audio.resume().then(function () {
            Module.tastmod.audioWaking = null;
        });
        Module.tastmod.audioOffset = NaN;
    }
    let at = start + Module.tastmod.audioOffset;
    if (!(at >= audio.currentTime)) {
        Module.tastmod.audioOffset = audio.currentTime + 0.02 - Math.min(start, now);
        at = start + Module.tastmod.audioOffset;
    }
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = hz;
    gain.gain.value = 0.08;
    tone.connect(gain).connect(audio.destination);
    tone.start(at);
    tone.stop(at + seconds);
    clearTimeout(Module.tastmod.audioRest);
    Module.tastmod.audioRest = setTimeout(function () {
        audio.suspend();
    }, (at + seconds - audio.currentTime + 1) * 1000);
});

// What the screen shows now, in words, for the page's description, announcements and key bar.
EM_JS(void, pageScreenState, (const char* kind, const char* page, int signal, int bit, const char* bitsA, const char* bitsB), {
    if (Module.tastmod.screenState)
        Module.tastmod.screenState({ kind: UTF8ToString(kind), page: UTF8ToString(page),
                                     signal: signal ? String.fromCharCode(signal) : "", bit: bit,
                                     bitsA: UTF8ToString(bitsA), bitsB: UTF8ToString(bitsB) });
});

EM_JS(void, pageProgramEnded, (), {
    if (Module.tastmod.ended)
        Module.tastmod.ended();
});
// clang-format on

// The page's names for the kinds of screen.
const char* kindName(ScreenState::Kind kind)
{
    switch (kind) {
    case ScreenState::Kind::Starting: return "starting";
    case ScreenState::Kind::Menu: return "menu";
    case ScreenState::Kind::ColourMenu: return "colours";
    case ScreenState::Kind::ExitQuestion: return "exit";
    case ScreenState::Kind::Notes: return "notes";
    case ScreenState::Kind::BitAsked: return "bit";
    case ScreenState::Kind::PageFinished: return "finished";
    }
    return "starting";
}

bool audible(int hz)
{
    return hz >= 20 && hz <= 20000;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* backend)
{
    pageAllowSound();
    const WebKey key = keyForWebEvent(event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
    if (key.key) {
        static_cast<WebBackend*>(backend)->keyArrived(*key.key);
        pageWake();
    }
    return key.claimed;
}

} // namespace

WebBackend::WebBackend() : startCount_(emscripten_get_now()), startOfDay_(pageSecondsSinceMidnight())
{
    lastYield_ = startCount_;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &onKeyDown);
    pageOfferEnlarging(this);
    offerPacesToPage();
}

WebBackend::~WebBackend()
{
    pageWithdrawListening();
    pageWithdrawEnlarging();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

void WebBackend::setListeningSound(ListeningSound sound)
{
    listening_ = std::move(sound);
    if (listening_)
        pageOfferListening(this);
    else
        pageWithdrawListening();
}

std::size_t WebBackend::listen(int sampleRate)
{
    listened_ = listening_ ? listening_(sampleRate) : std::vector<std::int16_t>{};
    return listened_.size();
}

double WebBackend::now()
{
    return (emscripten_get_now() - startCount_) / 1000.0;
}

void WebBackend::sleepMs(int ms)
{
    pageSleep(std::max(ms, 0));
    lastYield_ = emscripten_get_now();
}

bool WebBackend::deliver(KeySink& sink)
{
    // The page's pace control may have been changed meanwhile.
    takePaceFromPage(paceGeneration_, pace());
    const bool any = !arrived_.empty();
    while (!arrived_.empty()) {
        const KeyPress key = arrived_.front();
        arrived_.pop_front();
        sink.keyPressed(key);
    }
    return any;
}

// --- Time and input ---------------------------------------------------------------------------

void WebBackend::pumpInput(KeySink& sink)
{
    if (emscripten_get_now() - lastYield_ > longestBusyMs)
        sleepMs(0);
    deliver(sink);
}

void WebBackend::waitUntil(double until, KeySink& sink)
{
    // A key ends the wait early, so the platform sees it (and runs its trap) at once.
    for (;;) {
        if (deliver(sink))
            return;
        const double remaining = until - now();
        if (remaining <= 0)
            return;
        sleepMs(static_cast<int>(std::ceil(remaining * 1000.0)));
    }
}

void WebBackend::idle(KeySink& sink)
{
    if (deliver(sink))
        return;
    sleepMs(idleMs);
    deliver(sink);
}

// --- Screen and sound -------------------------------------------------------------------------

void WebBackend::present(const Screen& screen)
{
    shown_ = &screen;
    const auto rows = picture_.update(screen);
    if (rows.count > 0) {
        pictureMade_ = true;
        pageShowRows(picture_.row(rows.first), rows.first, rows.count);
    }
}

void WebBackend::showAgain()
{
    if (pictureMade_)
        pageShowRows(picture_.row(0), 0, Screen::height);
}

void WebBackend::showEnlarged(int width, int height, int first, int count)
{
    if (width != enlarged_.width() || height != enlarged_.height())
        enlarged_.resize(width, height);
    first = std::clamp(first, 0, enlarged_.height());
    count = std::clamp(count, 0, enlarged_.height() - first);
    enlarged_.fill(picture_, first, first + count, [width](const std::uint8_t* rgba, int band, int rows) {
        pageShowEnlarged(rgba, width, band, rows);
    });
}

void WebBackend::offerSaving(int scale, int pixelsPerMetre)
{
    savedScale_ = scale;
    savedPixelsPerMetre_ = pixelsPerMetre;
    pageOfferSaving(this);
}

void WebBackend::savePicture()
{
    if (!shown_ || savedScale_ < 1)
        return;
    std::array<std::uint8_t, 48> palette{};
    const std::array<Rgb, 16> shownPalette = shown_->palette();
    for (std::size_t i = 0; i < 16; ++i) {
        palette[i * 3] = shownPalette[i].r;
        palette[i * 3 + 1] = shownPalette[i].g;
        palette[i * 3 + 2] = shownPalette[i].b;
    }
    pageSavePicture(shown_->pixels().data(), palette.data(), savedScale_, savedPixelsPerMetre_);
}

void WebBackend::playTone(double start, int hz, int ticks)
{
    // Rests (frequencies nobody hears) keep their time in the tone queue and sound nothing.
    if (ticks > 0 && audible(hz))
        pagePlayTone(start, now(), ticks / ticksPerSecond, hz);
}

void WebBackend::screenStateChanged(const ScreenState& state)
{
    pageScreenState(kindName(state.kind), state.page.c_str(), state.signal, state.bit, state.bitsA.c_str(),
                    state.bitsB.c_str());
}

void WebBackend::schemeChosen(std::string_view name)
{
    pageAnswer("schemeChosen", true, name);
}

void WebBackend::programEnded(const Screen& closing)
{
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    arrived_.clear();
    present(closing);
    pageProgramEnded();
}

} // namespace tastmod

extern "C" EMSCRIPTEN_KEEPALIVE void tastmodSavePicture(tastmod::WebBackend* backend)
{
    backend->savePicture();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tastmodShowAgain(tastmod::WebBackend* backend)
{
    backend->showAgain();
}

extern "C" EMSCRIPTEN_KEEPALIVE void tastmodEnlarge(tastmod::WebBackend* backend, int width, int height, int first,
                                                    int count)
{
    backend->showEnlarged(width, height, first, count);
}

// The picture's fit in a room of device pixels, and the factor of a picture of a size: the page
// asks these for its canvas.
extern "C" EMSCRIPTEN_KEEPALIVE int tastmodFitWidth(int roomWidth, int roomHeight)
{
    return tastmod::fourToThreeFit(roomWidth, roomHeight).width;
}

extern "C" EMSCRIPTEN_KEEPALIVE int tastmodFitHeight(int roomWidth, int roomHeight)
{
    return tastmod::fourToThreeFit(roomWidth, roomHeight).height;
}

extern "C" EMSCRIPTEN_KEEPALIVE int tastmodSharpFactor(int width, int height)
{
    return tastmod::sharpFactor({0, 0, width, height});
}

extern "C" EMSCRIPTEN_KEEPALIVE int tastmodWholeFactor(int width, int height)
{
    return tastmod::wholeFactor({0, 0, width, height}) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int tastmodListen(tastmod::WebBackend* backend, int sampleRate)
{
    return static_cast<int>(backend->listen(sampleRate));
}

extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t* tastmodListened(tastmod::WebBackend* backend)
{
    return backend->listened();
}
