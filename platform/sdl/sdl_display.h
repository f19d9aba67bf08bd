// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a display and a renderer for the window backend.
struct SDL_Renderer;
struct SDL_Window;

namespace tastmod {

// Starts SDL video on a driver that shows a window. With no display SDL would fall back to an
// invisible driver ("offscreen", "dummy"); those count only when SDL_VIDEODRIVER names them.
// Wayland is left out when there is nothing for it to connect to: its client library would print
// an error line of its own. Returns false, with video shut down again, when there is no display.
bool startVisibleVideo();

// The accelerated renderer, unless that is OpenGL done in software (Mesa's llvmpipe under Xvfb, in
// a virtual machine, over remote X): its thread pool spends several times the CPU of SDL's own
// software renderer on our picture, so then the software renderer draws straight onto the window.
// SDL_RENDER_DRIVER, when set, decides. Null when no renderer works.
SDL_Renderer* createRenderer(SDL_Window* window);
// The accelerated renderer as above; null where createRenderer would fall back to software, and
// whenever SDL_RENDER_DRIVER is set, so the caller can draw on the window's surface itself.
SDL_Renderer* createGpuRenderer(SDL_Window* window);

} // namespace tastmod
