// SPDX-License-Identifier: GPL-3.0-or-later
// The window's surface as the picture's output. Supports surfaces of 32-bit XRGB or ARGB pixels
// (X11's, Wayland's and Windows' usual formats); for any other a renderer shows the picture.
#include "platform/sdl/sdl_picture_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace tastmod {

bool SurfacePicture::usable()
{
    // The framebuffer of the window itself (XShm on X11), not one drawn by a renderer behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface)
        return false;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

bool SurfacePicture::layOut(Scaling scaling)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);   // made anew after a resize
    if (!surface)
        return false;
    if (surface == surface_ && surface->w == width_ && surface->h == height_ && scaling == scaling_)
        return false;
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    scaling_ = scaling;
    where_ = pictureRect(width_, height_, scaling);
    sharp_.resize(where_.width, where_.height);
    return true;
}

void SurfacePicture::markOutputRows(int first, int end)
{
    if (first >= end)
        return;
    if (markedFirst_ >= markedEnd_) {
        markedFirst_ = first;
        markedEnd_ = end;
    } else {
        markedFirst_ = std::min(markedFirst_, first);
        markedEnd_ = std::max(markedEnd_, end);
    }
}

void SurfacePicture::show(const ArgbPicture& picture, int first, int end, bool send)
{
    // Whole rows of the surface: the picture's part made anew, the bars beside, above and below
    // it black again (something drawn over the picture may have reached them).
    first = std::max(first, 0);
    end = std::min(end, height_);
    if (first >= end)
        return;
    const int top = std::clamp(where_.y, first, end), bottom = std::clamp(where_.y + where_.height, top, end);
    const int left = std::clamp(where_.x, 0, width_), right = std::clamp(where_.x + where_.width, left, width_);
    const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const int pitch = surface_->pitch;
    auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; };
    const std::uint32_t black = SDL_MapRGB(surface_->format, 0, 0, 0);
    auto blacken = [&](int y, int from, int to) { std::fill_n(reinterpret_cast<std::uint32_t*>(row(y)) + from, to - from, black); };
    for (int y = first; y < top; ++y)
        blacken(y, 0, width_);
    for (int y = bottom; y < end; ++y)
        blacken(y, 0, width_);
    if (top < bottom && left < right) {
        const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
        sharp_.fill(picture, top - where_.y, bottom - where_.y, [&](const std::uint8_t* argb, int band, int count) {
            for (int r = 0; r < count; ++r) {
                const int y = where_.y + band + r;
                blacken(y, 0, left);
                std::memcpy(row(y) + left * 4, argb + (static_cast<std::size_t>(r) * where_.width + (left - where_.x)) * 4, bytes);
                blacken(y, right, width_);
            }
        });
    }
    if (overlay_)
        overlay_(pixels, pitch, width_, height_, first, end);
    if (locked)
        SDL_UnlockSurface(surface_);
    if (send) {
        const SDL_Rect rect{0, first, width_, end - first};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
}

void SurfacePicture::redraw(const ArgbPicture& picture, Scaling scaling)
{
    layOut(scaling);
    if (!surface_)
        return;
    markedFirst_ = markedEnd_ = 0;
    show(picture, 0, height_, false);
    SDL_UpdateWindowSurface(window_);
}

void SurfacePicture::present(const ArgbPicture& picture, ArgbPicture::Rows rows, Scaling scaling)
{
    if (layOut(scaling) || !surface_) {
        redraw(picture, scaling);
        return;
    }
    if (rows.count > 0) {
        const auto device = sharp_.deviceRows(rows.first, rows.first + rows.count);
        markOutputRows(where_.y + device.first, where_.y + device.end);
    }
    const int first = markedFirst_, end = markedEnd_;
    markedFirst_ = markedEnd_ = 0;
    show(picture, first, end, true);
}

} // namespace tastmod
