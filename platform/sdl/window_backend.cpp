// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2 window backend: a window of the largest 4:3 size that fits the desktop at start (or
// 640 x 480 times --scale, or desktop full screen; Alt+Enter toggles), never larger than the
// display, that shows the screen at the largest 4:3 size that fits, sharply, on black (or at
// whole factors only), with short notices over it; keys mapped to the program's codes, the
// window's own Alt chords (alt_chords.h) kept from the program; square-wave tones, and
// waits that sleep in short slices between looks at the event queue, so a key is delivered within
// a few milliseconds. The window is drawn again only when the screen or the window changed.
// Closing the window ends the program at once, silently. Not supported: mouse input, several
// displays (the window opens on the first), game controllers.
#include "platform/sdl/window_backend.h"

#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/sdl/alt_chords.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/sdl_bare_x11.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/sdl/sdl_picture_surface.h"
#include "platform/sdl/window_pace.h"
#include "platform/sdl/sdl_scaler.h"
#include "platform/sdl/window_listening.h"
#include "platform/sdl/window_notice.h"
#include "platform/sdl/window_size.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace tastmod {
namespace {

constexpr const char* noDisplay = "tastmod: no display found; use --headless to run without a window";
// Room for the title bar and frame when the scale is chosen from the display's usable area.
constexpr int decorationAllowance = 40;
constexpr double pumpInterval = 0.005;   // seconds between two real pumps in pumpInput
constexpr int idleTimeoutMs = 30;
// Waits sleep in slices of this length and look at the events in between. SDL_WaitEventTimeout is
// not used: on X11 it makes SDL post a wake-up event to the window over a second connection, and a
// window closed right after that (the close button) makes that request fail and Xlib end the
// process with status 1.
constexpr double sliceSeconds = 0.010;

// Local time of day in seconds, with the fraction of the current second.
double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    double fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    fraction = std::fmin(std::fmax(fraction, 0.0), 0.999999);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

class WindowBackend final : public Backend {
public:
    ~WindowBackend() override;
    bool open(const WindowOptions& options, std::string& error, std::string* notice);

    double now() override { return clock_.now(); }
    double startOfDaySeconds() override { return startOfDay_; }
    void pumpInput(KeySink& sink) override;
    void waitUntil(double until, KeySink& sink) override;
    void idle(KeySink& sink) override;
    void present(const Screen& screen) override;
    void playTone(double start, int hz, int ticks) override;
    // A growing curve is shown 30 times a second, not once a point: smooth to the eye, and a
    // scaled window (each showing draws the whole picture anew) stays under a tenth of a core.
    double pictureInterval() override { return 1.0 / 30; }
    void setListeningSound(ListeningSound sound) override { listeningSound_ = std::move(sound); }
    void schemeChosen(std::string_view name) override
    {
        if (host_)
            host_->schemeChosen(name);
    }

private:
    bool handle(const SDL_Event& event, KeySink& sink);   // true when a key went to the sink
    bool drainEvents(KeySink& sink);
    void redraw();
    void toggleFullscreen();
    void keepWithinDisplay();
    void showNotice(std::string_view text);
    void savePicture();
    [[noreturn]] void windowClosed();

    ProgramClock clock_;
    double startOfDay_ = 0;
    double lastPump_ = -1;
    SDL_Window* window_ = nullptr;
    // Without a GPU the picture is drawn on the window's surface, only where it changed; else a
    // renderer scales it.
    std::unique_ptr<SurfacePicture> surface_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SharpScaler> scaler_;
    std::unique_ptr<WindowNotice> notice_;
    WindowSize display_;   // the most the window may be
    const Screen* shown_ = nullptr;   // the screen last presented, for Alt+S
    AltChords altChords_;
    Scaling scaling_ = Scaling::Sharp;
    int windowedWidth_ = 0, windowedHeight_ = 0;   // the window's size outside full screen
    ArgbPicture picture_;
    std::unique_ptr<ToneOutput> tones_;
    PaceShortcut paceShortcut_;
    ListeningShortcut listening_;
    ListeningSound listeningSound_;
    std::uint16_t keyModifiers_ = 0;   // as of the last key event, for the text that follows it
    WindowHost* host_ = nullptr;
};

bool WindowBackend::open(const WindowOptions& options, std::string& error, std::string* notice)
{
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A teaching program may sit on one page for long; the screen saver may come.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!startVisibleVideo()) {
        error = noDisplay;
        return false;
    }
    reportDisplayLossInOneLine();

    SDL_Rect usable{0, 0, Screen::width, Screen::height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    SDL_Rect bounds = usable;
    SDL_GetDisplayBounds(0, &bounds);
    display_ = {bounds.w, bounds.h};
    WindowSize first = largestFourThree(usable.w, usable.h - decorationAllowance);
    if (options.scale >= 1) {
        // --scale 16 would be a window of 10240 x 7680, far past any display, drawn at full cost.
        int fitting = fittingScale(options.scale, usable.w, usable.h - decorationAllowance);
        if (fitting < options.scale && notice)
            *notice = "tastmod: --scale " + std::to_string(options.scale) + " does not fit the display (" +
                      std::to_string(usable.w) + " x " + std::to_string(usable.h) + "); using --scale " +
                      std::to_string(fitting);
        first = {Screen::width * fitting, Screen::height * fitting};
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowedWidth_ = first.width;
    windowedHeight_ = first.height;
    window_ = SDL_CreateWindow("Tastmod", SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                               windowedWidth_, windowedHeight_, flags);
    if (window_) {
        // Window managers honour it; without one keepWithinDisplay does it.
        SDL_SetWindowMaximumSize(window_, display_.width, display_.height);
        renderer_ = createGpuRenderer(window_);
        // SDL_RENDER_DRIVER, when set, names the renderer to show the picture with.
        if (!renderer_ && !std::getenv("SDL_RENDER_DRIVER")) {
            surface_ = std::make_unique<SurfacePicture>(window_);
            if (!surface_->usable())
                surface_.reset();
        }
        if (!renderer_ && !surface_)
            renderer_ = createRenderer(window_);
    }
    if (renderer_)
        scaler_ = std::make_unique<SharpScaler>(renderer_);
    if (!window_ || (!surface_ && (!renderer_ || !scaler_->create(picture_)))) {
        error = std::string("tastmod: cannot open a window: ") + SDL_GetError();
        return false;
    }
    notice_ = std::make_unique<WindowNotice>(renderer_);
    if (surface_)
        surface_->setOverlay([notice = notice_.get()](std::uint8_t* pixels, int pitch, int width, int height, int first,
                                                      int end) { notice->drawOnSurface(pixels, pitch, width, height, first, end); });
    scaling_ = options.scaling;
    host_ = options.host;
    if (options.fullscreen)
        standInForWindowManager(window_);
    // The program has no use for the mouse; in full screen the pointer would only be in the way.
    SDL_ShowCursor(options.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();

    clock_ = ProgramClock::startingNow();
    startOfDay_ = secondsSinceMidnight();
    if (!options.mute)
        tones_ = ToneOutput::open(clock_);
    redraw();
    return true;
}

WindowBackend::~WindowBackend()
{
    tones_.reset();
    notice_.reset();
    surface_.reset();
    scaler_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

// --- Showing the screen -----------------------------------------------------------------------

void WindowBackend::present(const Screen& screen)
{
    // A screen that did not change is not drawn again: the window keeps its picture until an
    // event says it is lost or has a new size.
    shown_ = &screen;
    const auto rows = picture_.update(screen);
    if (surface_) {
        surface_->present(picture_, rows, scaling_);
        return;
    }
    if (rows.count == 0)
        return;
    scaler_->upload(picture_, rows);
    redraw();
}

void WindowBackend::redraw()
{
    // Laid out from the renderer's output: the window's drawable, in pixels (more than the
    // window's size on a display scaled for high density).
    if (surface_) {
        surface_->redraw(picture_, scaling_);
        return;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        SDL_GetWindowSize(window_, &w, &h);
    scaler_->draw(pictureRect(w, h, scaling_), scaling_);
    notice_->draw(w, h);
    SDL_RenderPresent(renderer_);
}

void WindowBackend::toggleFullscreen()
{
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full)
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    // Leaving full screen brings back the window size it had before. SDL knows it only when a
    // window manager made the window full screen; without one it takes the display's size for it.
    if (full)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    standInForWindowManager(window_);
    redraw();
}

// Without a window manager nothing holds the window to its maximum size (xdotool windowsize
// 10000 10000 would get a buffer of 400 MB in SDL's software renderer): it is put back at once.
void WindowBackend::keepWithinDisplay()
{
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const WindowSize within = withinDisplay({w, h}, display_);
    if (within != WindowSize{w, h})
        SDL_SetWindowSize(window_, within.width, within.height);
}

void WindowBackend::showNotice(std::string_view text)
{
    notice_->show(text, now());
    redraw();
}

void WindowBackend::savePicture()
{
    if (host_ && shown_)
        showNotice(host_->saveScreen(*shown_));
}

// --- Events -----------------------------------------------------------------------------------

void WindowBackend::windowClosed()
{
    if (tones_)
        tones_->stop();
    throw ProgramExit{0};
}

bool WindowBackend::handle(const SDL_Event& event, KeySink& sink)
{
    switch (event.type) {
    case SDL_QUIT:
        windowClosed();
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            windowClosed();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepWithinDisplay();
            redraw();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            redraw();
            break;
        default:
            break;
        }
        return false;
    case SDL_RENDER_TARGETS_RESET:
        if (scaler_)
            scaler_->targetsLost();
        redraw();
        return false;
    case SDL_RENDER_DEVICE_RESET:
        if (scaler_)
            scaler_->create(picture_);
        notice_->rendererReset();
        redraw();
        return false;
    case SDL_KEYDOWN: {
        const SDL_Keysym& k = event.key.keysym;
        keyModifiers_ = k.mod;
        const bool repeat = event.key.repeat != 0;
        bool swallowed = false;
        switch (altChords_.keyDown(k.sym, k.mod, repeat, now(), swallowed)) {
        case WindowChord::FullScreen:
            if (!repeat)
                toggleFullscreen();
            break;
        case WindowChord::Pace: {
            const Pace before = pace();
            paceShortcut_.keyDown(k.sym, k.mod, repeat, pace(), window_, now());
            if (pace() != before) {
                showNotice(host_ ? host_->paceNotice(pace()) : "Tempo: " + pace().label());
                if (host_)
                    host_->paceChosen(pace());
            }
            break;
        }
        case WindowChord::Save:
            if (!repeat)
                savePicture();
            break;
        case WindowChord::Sound: {
            const bool before = listening_.playing();
            listening_.keyDown(k.sym, k.mod, repeat, tones_.get(), listeningSound_, window_);
            if (listening_.playing() != before)
                showNotice(host_ ? host_->soundNotice(listening_.playing()) : listening_.playing() ? "Ton: an" : "Ton: aus");
            break;
        }
        case WindowChord::None:
            break;
        }
        if (swallowed)
            return false;
        // A held key sends repeated key-down events, and they repeat the key.
        if (auto key = keyForKeyDown(k.sym, k.mod)) {
            sink.keyPressed(*key);
            return true;
        }
        return false;
    }
    case SDL_KEYUP:
        keyModifiers_ = event.key.keysym.mod;
        altChords_.keyUp(event.key.keysym.sym, now());
        return false;
    case SDL_TEXTINPUT: {
        if (textSuppressed(keyModifiers_) || altChords_.textSwallowed(event.text.text, now()))
            return false;
        const auto keys = keysForText(event.text.text);
        for (const KeyPress& key : keys)
            sink.keyPressed(key);
        return !keys.empty();
    }
    default:
        return false;
    }
}

bool WindowBackend::drainEvents(KeySink& sink)
{
    bool key = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        key = handle(event, sink) || key;
    lastPump_ = now();
    paceShortcut_.tick(window_, lastPump_);
    listening_.tick(tones_.get(), window_);
    if (notice_->expired(lastPump_))
        redraw();
    return key;
}

// --- Time and input ---------------------------------------------------------------------------

void WindowBackend::pumpInput(KeySink& sink)
{
    // Called every few drawing steps; looking at the event queue more often than every few
    // milliseconds would only cost time.
    if (now() - lastPump_ < pumpInterval)
        return;
    drainEvents(sink);
}

void WindowBackend::waitUntil(double until, KeySink& sink)
{
    // A key ends the wait early, so the platform sees it (and runs its trap) at once.
    for (;;) {
        if (drainEvents(sink))
            return;
        const double remaining = until - now();
        if (remaining <= 0)
            return;
        SDL_Delay(static_cast<Uint32>(std::ceil(std::min(remaining, sliceSeconds) * 1000.0)));
    }
}

void WindowBackend::idle(KeySink& sink)
{
    if (drainEvents(sink))
        return;
    SDL_Delay(idleTimeoutMs);
    drainEvents(sink);
}

// --- Sound ------------------------------------------------------------------------------------

void WindowBackend::playTone(double start, int hz, int ticks)
{
    if (tones_ && ticks > 0)
        tones_->play(std::max(start, now()), ticks / ticksPerSecond, hz);
}

} // namespace

std::unique_ptr<Backend> openWindowBackend(const WindowOptions& options, std::string& error, std::string* notice)
{
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->open(options, error, notice))
        return nullptr;
    return backend;
}

} // namespace tastmod
