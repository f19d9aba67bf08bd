// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's short notices ("Tempo: Unterricht", "Gespeichert: ~/Bilder/tastmod-….png"): white
// text of the screen's 8 x 16 font on a dark box in the lower right corner of the window, for
// 1.5 s, in full screen too. The window draws it over the picture after the picture, so it never
// enters the 640 x 480 screen, its screenshots or its saved pictures. It grows with the window by
// whole factors, as the screen's text does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tastmod {

// A notice's text as pixels, 0xAARRGGBB, row by row: the text in code page 437 (a character it
// lacks shows as "?"), cut at the front to at most `mostColumns` characters.
struct NoticePicture {
    static constexpr int padding = 4;
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};
NoticePicture noticePicture(std::string_view utf8, int mostColumns);

// Where a notice of this picture's size goes in an output of this size, and at what factor.
struct NoticePlace {
    int x = 0, y = 0, factor = 1;
};
NoticePlace noticePlace(int noticeWidth, int noticeHeight, int outputWidth, int outputHeight);

class WindowNotice {
public:
    static constexpr double shownSeconds = 1.5;

    explicit WindowNotice(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~WindowNotice();
    WindowNotice(const WindowNotice&) = delete;
    WindowNotice& operator=(const WindowNotice&) = delete;

    // Shows `text` from `now` on, in place of any notice shown.
    void show(std::string_view text, double now);
    // True once, when the notice has just gone: the window is then drawn again without it.
    bool expired(double now);
    // Draws the notice, if one is shown, over what the renderer's output holds.
    void draw(int outputWidth, int outputHeight);
    // Draws the notice, if one is shown, over rows [first, end) of a window surface of 32-bit
    // 0x00RRGGBB pixels (`pitch` bytes a row).
    void drawOnSurface(std::uint8_t* pixels, int pitch, int outputWidth, int outputHeight, int first, int end);
    // The renderer was made anew: the texture goes with it.
    void rendererReset();

private:
    // The notice's picture for an output of this width, made anew when the width asks for other
    // columns.
    const NoticePicture& pictureFor(int outputWidth);

    SDL_Renderer* renderer_;
    NoticePicture picture_;
    int pictureColumns_ = 0;
    SDL_Texture* texture_ = nullptr;
    std::string text_;
    int width_ = 0, height_ = 0, madeForColumns_ = 0;
    double until_ = -1;
};

} // namespace tastmod
