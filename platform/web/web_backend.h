// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser backend: the screen on the page's canvas, keys from the page's keyboard events,
// square-wave tones through WebAudio, waits that yield to the browser. Built with Emscripten
// (-sASYNCIFY); nothing outside platform/web/ includes Emscripten's headers.
#include "platform/backend.h"
#include "platform/sharp_picture.h"
#include "platform/web/web_picture.h"

#include <deque>
#include <memory>
#include <vector>

namespace tastmod {

class WebBackend final : public Backend {
public:
    // Starts listening to the page's keys; the clock starts now.
    WebBackend();
    ~WebBackend() override;   // stops listening: from then on every key is the browser's again

    double now() override;
    double startOfDaySeconds() override { return startOfDay_; }
    void pumpInput(KeySink& sink) override;
    void waitUntil(double until, KeySink& sink) override;
    void idle(KeySink& sink) override;
    void present(const Screen& screen) override;
    void playTone(double start, int hz, int ticks) override;
    void screenStateChanged(const ScreenState& state) override;
    // A growing curve is shown once a frame, not once a point.
    double pictureInterval() override { return 1.0 / 60; }
    // The page's Hören button and Alt+T ask for the sound through Module.tastmod.listeningSound.
    void setListeningSound(ListeningSound sound) override;
    // The colour menu's choice goes to the page, which remembers it.
    void schemeChosen(std::string_view name) override;

    // The program has ended: shows `closing` and tells the page.
    void programEnded(const Screen& closing);

    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // For the keyboard callback: a key the page received.
    void keyArrived(KeyPress key) { arrived_.push_back(key); }
    // For the page: device rows [first, first + count) of the picture enlarged to width x height
    // onto its canvas.
    void showEnlarged(int width, int height, int first, int count);
    // For the page: the whole picture once more, onto the canvas the page has given it now.
    void showAgain();
    // The page may save the screen shown as a PNG file, each pixel a scale x scale block, stating
    // `pixelsPerMetre`; savePicture hands it the screen's colour numbers and palette for that.
    void offerSaving(int scale, int pixelsPerMetre);
    void savePicture();
    // For the page: the sound to listen to now at `sampleRate`, kept until the next call; its
    // length (0: none) and where its samples are.
    std::size_t listen(int sampleRate);
    const std::int16_t* listened() const { return listened_.data(); }

private:
    bool deliver(KeySink& sink);   // true when a key went to the sink
    void sleepMs(int ms);

    double startCount_ = 0;       // milliseconds, the page's clock
    double startOfDay_ = 0;
    double lastYield_ = 0;
    int paceGeneration_ = 0;      // of the page's pace control, as last read
    std::deque<KeyPress> arrived_;
    RgbaPicture picture_;
    bool pictureMade_ = false;    // picture_ holds the screen
    const Screen* shown_ = nullptr;   // the screen presented last
    int savedScale_ = 0;          // 0: the page does not save
    int savedPixelsPerMetre_ = 0;
    SharpPicture enlarged_;
    ListeningSound listening_;
    std::vector<std::int16_t> listened_;
};

} // namespace tastmod
