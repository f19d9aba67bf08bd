// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing the 640 x 480 screen at any size on an SDL renderer: the screen's texture, updated only
// in the rows that changed, and for sharp scaling a second texture that holds it enlarged by a
// whole factor with nearest neighbour, drawn to the exact size with linear filtering. The scaling
// is the renderer's work (the GPU's, or SDL's own in its software renderer).
#include "platform/sdl/sdl_picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tastmod {

class SharpScaler {
public:
    explicit SharpScaler(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SharpScaler();
    SharpScaler(const SharpScaler&) = delete;
    SharpScaler& operator=(const SharpScaler&) = delete;

    // (Re)creates the screen's texture with the whole picture; false when the renderer refuses.
    bool create(const ArgbPicture& picture);
    // Uploads the rows that changed; the enlarged copy follows them at the next draw.
    void upload(const ArgbPicture& picture, ArgbPicture::Rows rows);
    // The renderer lost the contents of its target textures: the enlarged copy is made anew.
    void targetsLost() { dirty_ = {0, Screen::height}; }
    // Clears the output to black and draws the screen into `where`.
    void draw(const Rect& where, Scaling scaling);

private:
    SDL_Texture* enlarged(int factor);
    void markDirty(ArgbPicture::Rows rows);

    SDL_Renderer* renderer_;
    SDL_Texture* screen_ = nullptr;     // 640 x 480, streaming
    SDL_Texture* enlarged_ = nullptr;   // 640 x 480 times enlargedFactor_, a render target
    int enlargedFactor_ = 0;
    ArgbPicture::Rows dirty_;           // rows of the screen not yet in the enlarged copy
};

} // namespace tastmod
