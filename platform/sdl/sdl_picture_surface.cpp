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
    // Output rows to the picture's own rows, clipped to the surface.
    first = std::max(first, std::max(where_.y, 0));
    end = std::min(end, std::min(where_.y + where_.height, height_));
    if (first >= end)
        return;
    const int left = std::max(where_.x, 0), right = std::min(where_.x + where_.width, width_);
    if (left >= right)
        return;
    const bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const int pitch = surface_->pitch;
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
    sharp_.fill(picture, first - where_.y, end - where_.y, [&](const std::uint8_t* argb, int band, int count) {
        for (int r = 0; r < count; ++r) {
            const std::uint8_t* from = argb + (static_cast<std::size_t>(r) * where_.width + (left - where_.x)) * 4;
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(where_.y + band + r) * pitch + left * 4, from, bytes);
        }
    });
    if (locked)
        SDL_UnlockSurface(surface_);
    if (send) {
        const SDL_Rect rect{left, first, right - left, end - first};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
}

void SurfacePicture::redraw(const ArgbPicture& picture, Scaling scaling)
{
    layOut(scaling);
    if (!surface_)
        return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    markedFirst_ = markedEnd_ = 0;
    show(picture, 0, height_, false);
    SDL_UpdateWindowSurface(window_);   // the black bars as well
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
