// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SDL2 window backend: 640 x 480 scaled sharply to the window, keys mapped to the program's codes,
// square-wave tones through SDL audio, waits that sleep. Nothing outside platform/ includes SDL.
#include "platform/backend.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/window_host.h"

#include <memory>
#include <string>

namespace tastmod {

struct WindowOptions {
    int scale = 0;          // the window's size at start, 0: the largest whole factor that fits the display
    Scaling scaling = Scaling::Sharp;
    bool fullscreen = false;
    bool mute = false;
    WindowHost* host = nullptr;   // told of the choices made in the window, if given
};

// Opens the window. Returns nullptr and sets `error` to one line when there is no display.
// A scale too large for the display is reduced to the largest that fits; `notice`, if given, then
// gets one line saying so.
std::unique_ptr<Backend> openWindowBackend(const WindowOptions& options, std::string& error,
                                           std::string* notice = nullptr);

} // namespace tastmod
