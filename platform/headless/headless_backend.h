// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless backend: a virtual clock, scripted keys, PNG screenshots and a tone log.
// The clock starts at the start time and advances only in waits, or, when the program polls for
// input and nothing is there, straight to the next scripted event. The run ends when the script
// ends (the clock would pass its end) or when the program ends. No window, no sound.
#include "platform/backend.h"
#include "platform/headless/script.h"

#include <functional>
#include <string>
#include <vector>

namespace tastmod {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(const Screen& screen, Script script, double startOfDaySeconds = 12 * 3600.0);

    double now() override { return now_; }
    double startOfDaySeconds() override { return startOfDay_; }
    void pumpInput(KeySink& sink) override;
    void waitUntil(double until, KeySink& sink) override;
    void idle(KeySink& sink) override;
    void present(const Screen&) override {}
    void playTone(double start, int hz, int ticks) override;

    struct LoggedTone {
        double start = 0;
        int hz = 0;
        int ticks = 0;
    };
    const std::vector<LoggedTone>& toneLog() const { return tones_; }
    // The tone log as text: one line per tone, "start hz ticks", start with 3 decimals.
    std::string toneLogText() const;
    // Hands each shot: of the script to the given receiver (with its name) instead of writing a
    // file: a caller that wants several moments of one run keeps them in memory.
    void receiveShots(std::function<void(std::string_view name)> receiver) { shotReceiver_ = std::move(receiver); }

private:
    void deliverUpTo(double t, KeySink& sink);
    [[noreturn]] void endOfScript(KeySink& sink);

    const Screen& screen_;
    Script script_;
    std::size_t next_ = 0;
    double now_ = 0;
    double startOfDay_;
    std::vector<LoggedTone> tones_;
    std::function<void(std::string_view)> shotReceiver_;
};

// Parses "HH:MM:SS" into seconds since midnight.
std::optional<double> parseStartTime(std::string_view text);

} // namespace tastmod
