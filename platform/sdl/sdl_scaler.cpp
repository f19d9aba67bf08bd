// SPDX-License-Identifier: GPL-3.0-or-later
// Sharp scaling on an SDL renderer. Supports renderers with render targets (all of SDL's: OpenGL,
// OpenGL ES, Direct3D, Metal, software); without them the picture falls back to linear filtering
// of the screen itself, which is soft but right in place and size.
#include "platform/sdl/sdl_scaler.h"

#include <SDL.h>

#include <algorithm>

namespace tastmod {

SharpScaler::~SharpScaler()
{
    if (enlarged_)
        SDL_DestroyTexture(enlarged_);
    if (screen_)
        SDL_DestroyTexture(screen_);
}

bool SharpScaler::create(const ArgbPicture& picture)
{
    if (screen_)
        SDL_DestroyTexture(screen_);
    if (enlarged_)
        SDL_DestroyTexture(enlarged_);
    enlarged_ = nullptr;
    enlargedFactor_ = 0;
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::width,
                                Screen::height);
    if (!screen_)
        return false;
    dirty_ = {0, Screen::height};
    return SDL_UpdateTexture(screen_, nullptr, picture.pixels(), ArgbPicture::pitchBytes) == 0;
}

void SharpScaler::markDirty(ArgbPicture::Rows rows)
{
    if (rows.count == 0)
        return;
    if (dirty_.count == 0) {
        dirty_ = rows;
        return;
    }
    const int first = std::min(dirty_.first, rows.first);
    const int end = std::max(dirty_.first + dirty_.count, rows.first + rows.count);
    dirty_ = {first, end - first};
}

void SharpScaler::upload(const ArgbPicture& picture, ArgbPicture::Rows rows)
{
    if (rows.count == 0)
        return;
    const SDL_Rect changed{0, rows.first, Screen::width, rows.count};
    SDL_UpdateTexture(screen_, &changed, picture.row(rows.first), ArgbPicture::pitchBytes);
    markDirty(rows);
}

// The screen enlarged by `factor` with nearest neighbour, brought up to date in the rows that
// changed since the last draw. Null when the renderer has no render targets.
SDL_Texture* SharpScaler::enlarged(int factor)
{
    if (factor != enlargedFactor_ || !enlarged_) {
        if (enlarged_)
            SDL_DestroyTexture(enlarged_);
        enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      Screen::width * factor, Screen::height * factor);
        enlargedFactor_ = enlarged_ ? factor : 0;
        dirty_ = {0, Screen::height};
        if (!enlarged_)
            return nullptr;
        SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    }
    if (dirty_.count > 0) {
        const SDL_Rect from{0, dirty_.first, Screen::width, dirty_.count};
        const SDL_Rect to{0, dirty_.first * factor, Screen::width * factor, dirty_.count * factor};
        SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
        if (SDL_SetRenderTarget(renderer_, enlarged_) != 0)
            return nullptr;
        SDL_RenderCopy(renderer_, screen_, &from, &to);
        SDL_SetRenderTarget(renderer_, nullptr);
        dirty_ = {};
    }
    return enlarged_;
}

void SharpScaler::draw(const Rect& where, Scaling scaling)
{
    SDL_Texture* source = screen_;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (scaling == Scaling::Sharp && !wholeFactor(where)) {
        const int factor = sharpFactor(where);
        SDL_Texture* big = factor > 1 ? enlarged(factor) : nullptr;
        if (big)
            source = big;
        mode = SDL_ScaleModeLinear;
    }
    if (source == screen_) {
        SDL_SetTextureScaleMode(screen_, mode);
        // A window shrunk to a whole factor (or below twice the screen) needs no enlarged copy.
        if (enlarged_) {
            SDL_DestroyTexture(enlarged_);
            enlarged_ = nullptr;
            enlargedFactor_ = 0;
        }
    }
    const SDL_Rect target{where.x, where.y, where.width, where.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, source, nullptr, &target);
}

} // namespace tastmod
