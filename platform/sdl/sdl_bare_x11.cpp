// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's part in full screen, on a bare X display. Xlib is reached through the copy
// SDL has loaded, so the program does not link it. A window manager is recognised by the ICCCM
// selection WM_S<screen> that it owns; one that owns none is taken for no window manager, and our
// requests to move the window then reach it as ordinary configure requests.
#include "platform/sdl/sdl_bare_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string>

namespace tastmod {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetSelectionOwner) selectionOwner = nullptr;
    decltype(&XGetGeometry) geometry = nullptr;
    decltype(&XMoveResizeWindow) moveResize = nullptr;
    decltype(&XRaiseWindow) raise = nullptr;
    decltype(&XFlush) flush = nullptr;

    bool load()
    {
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library)
            return false;
        internAtom = reinterpret_cast<decltype(internAtom)>(SDL_LoadFunction(library, "XInternAtom"));
        selectionOwner = reinterpret_cast<decltype(selectionOwner)>(SDL_LoadFunction(library, "XGetSelectionOwner"));
        geometry = reinterpret_cast<decltype(geometry)>(SDL_LoadFunction(library, "XGetGeometry"));
        moveResize = reinterpret_cast<decltype(moveResize)>(SDL_LoadFunction(library, "XMoveResizeWindow"));
        raise = reinterpret_cast<decltype(raise)>(SDL_LoadFunction(library, "XRaiseWindow"));
        flush = reinterpret_cast<decltype(flush)>(SDL_LoadFunction(library, "XFlush"));
        // SDL holds the library for the program's life; this reference goes with it.
        return internAtom && selectionOwner && geometry && moveResize && raise && flush;
    }
};

} // namespace

void standInForWindowManager(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    static Xlib x;
    static const bool loaded = x.load();
    if (!loaded)
        return;
    Display* display = info.info.x11.display;
    const Window xWindow = info.info.x11.window;
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    if (x.selectionOwner(display, x.internAtom(display, selection.c_str(), False)) != None)
        return;

    SDL_Rect wanted{};
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &wanted) != 0)
            return;
    } else {
        SDL_GetWindowPosition(window, &wanted.x, &wanted.y);
        SDL_GetWindowSize(window, &wanted.w, &wanted.h);
    }
    Window root = 0;
    int x0 = 0, y0 = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!x.geometry(display, xWindow, &root, &x0, &y0, &width, &height, &border, &depth))
        return;
    if (x0 == wanted.x && y0 == wanted.y && static_cast<int>(width) == wanted.w && static_cast<int>(height) == wanted.h)
        return;
    x.moveResize(display, xWindow, wanted.x, wanted.y, static_cast<unsigned>(wanted.w), static_cast<unsigned>(wanted.h));
    x.raise(display, xWindow);
    x.flush(display);
}

#else

void standInForWindowManager(SDL_Window*) {}

#endif

} // namespace tastmod
