// SPDX-License-Identifier: GPL-3.0-or-later
// Display and renderer choice of the window backend. Supports every SDL video driver that shows a
// window (X11, Wayland, KMSDRM, Windows, Cocoa); refuses the invisible ones unless asked for.
// Detects software OpenGL by its renderer name only (Mesa's names); others count as hardware.
#include "platform/sdl/sdl_display.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <initializer_list>

namespace tastmod {
namespace {

// Drivers that open no visible window. SDL falls back to them when there is no display; they are
// right only when asked for.
bool invisibleDriver(const char* driver)
{
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, name) == 0)
            return true;
    return false;
}

bool driverRequested(const char* driver)
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested != nullptr && SDL_strcasestr(requested, driver) != nullptr;
}

bool startVideo()
{
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested != nullptr && *requested != 0)
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool waylandPossible =
        std::getenv("WAYLAND_DISPLAY") || std::getenv("WAYLAND_SOCKET") || std::getenv("XDG_RUNTIME_DIR");
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (invisibleDriver(driver) || (!waylandPossible && SDL_strcasecmp(driver, "wayland") == 0))
            continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
    }
    return false;
}

// Whether a renderer draws with OpenGL on a software rasterizer (Mesa's llvmpipe under Xvfb, in
// a virtual machine, over remote X). Its thread pool spends several times the CPU of SDL's own
// software renderer on our picture.
bool softwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (name == nullptr)
        return false;
    for (const char* rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (SDL_strcasestr(name, rasterizer) != nullptr)
            return true;
    return false;
}

} // namespace

// The software renderer goes without OpenGL behind the window surface too.
SDL_Renderer* createGpuRenderer(SDL_Window* window)
{
    if (std::getenv("SDL_RENDER_DRIVER"))
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && softwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer;
}

SDL_Renderer* createRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !std::getenv("SDL_RENDER_DRIVER") && softwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

bool startVisibleVideo()
{
    if (!startVideo())
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (invisibleDriver(driver) && !driverRequested(driver)) || SDL_GetNumVideoDisplays() < 1) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

} // namespace tastmod
