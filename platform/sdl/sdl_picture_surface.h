// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing the screen on the window's own surface, where there is no GPU (under Xvfb, in a virtual
// machine, over remote X): the rows of the screen that changed are enlarged sharply into the
// surface (SharpPicture, the same pixels as making the whole picture anew) and only those rows
// of the window go to the display. SDL's software renderer would rescale the whole window and
// send all of it for every change: a growing curve touches a few rows a frame.
#include "platform/sdl/sdl_picture.h"
#include "platform/sharp_picture.h"

#include <cstdint>
#include <functional>

struct SDL_Surface;
struct SDL_Window;

namespace tastmod {

class SurfacePicture {
public:
    explicit SurfacePicture(SDL_Window* window) : window_(window) {}

    // Whether the window has a surface in the picture's 32-bit format; if not, a renderer must
    // show the picture.
    bool usable();
    // Shows the rows of the screen that changed (`picture` brought up to date just before), and
    // the rows marked since the last showing.
    void present(const ArgbPicture& picture, ArgbPicture::Rows rows, Scaling scaling);
    // Shows everything anew: the window was resized, uncovered or shown.
    void redraw(const ArgbPicture& picture, Scaling scaling);
    // Output rows [first, end) of the window count as changed: the next present() makes them anew,
    // the picture and the black bars beside it. For what is drawn over the picture (a notice): its
    // rows when it comes and when it goes.
    void markOutputRows(int first, int end);

    // Drawn over every band of rows made anew, before it goes to the display (a notice): the
    // surface's pixels (32-bit 0x00RRGGBB), its pitch in bytes, its size and the rows [first, end).
    using Overlay = std::function<void(std::uint8_t* pixels, int pitch, int width, int height, int first, int end)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // The window's surface and where the picture lies in it, as of the last showing.
    SDL_Surface* surface() const { return surface_; }
    const Rect& where() const { return where_; }

private:
    // Takes the window's surface and lays the picture out in it; true when anything moved.
    bool layOut(Scaling scaling);
    // Makes output rows [first, end) anew from the picture; `send` sends them to the display.
    void show(const ArgbPicture& picture, int first, int end, bool send);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    Scaling scaling_ = Scaling::Sharp;
    Rect where_;
    SharpPicture sharp_;
    int markedFirst_ = 0, markedEnd_ = 0;   // output rows marked as changed
    Overlay overlay_;
};

} // namespace tastmod
