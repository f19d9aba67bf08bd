#pragma once
// The SDL2 window backend: 640 x 480 scaled by a whole factor, keys mapped to the program's codes,
// square-wave tones through SDL audio, waits that sleep. Nothing outside platform/ includes SDL.
#include "platform/backend.h"

#include <memory>
#include <string>

namespace tastmod {

struct WindowOptions {
    int scale = 0;          // 0: the largest whole factor that fits the display
    bool fullscreen = false;
    bool mute = false;
};

// Opens the window. Returns nullptr and sets `error` to one line when there is no display.
// A scale too large for the display is reduced to the largest that fits; `notice`, if given, then
// gets one line saying so.
std::unique_ptr<Backend> openWindowBackend(const WindowOptions& options, std::string& error,
                                           std::string* notice = nullptr);

} // namespace tastmod
