// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_notice.h"

#include "platform/cp437.h"
#include "platform/fonts/fonts.h"

#include <SDL.h>

#include <algorithm>

namespace tastmod {
namespace {

// Turns one line of text into a small ARGB picture and lays it over the output's lower right
// corner, through a renderer texture or straight onto surface pixels. show stores the text and its
// end time and marks the cached picture and texture stale; the next drawing call rebuilds what it
// needs for the output's width. until_ is negative while nothing is shown, and both drawing paths
// then return at once. Drawing does not look at the clock, so a notice stays until expired is
// polled.
constexpr std::uint32_t noticeBox = 0xE0202020;    // dark grey, nearly opaque
constexpr std::uint32_t noticeText = 0xFFFFFFFF;
constexpr int cellWidth = 8, cellHeight = 16;
constexpr int margin = 8;   // from the window's edges, before the factor

std::string cp437Text(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = decodeUtf8(utf8, i);
        if (!cp) {
            // Stepping on by hand keeps the loop moving past bytes that do not decode.
            ++i;
            bytes += '?';
            continue;
        }
        const auto byte = unicodeToCp437(*cp);
        // Codes below 32 also become "?", so each decoded character takes exactly one byte and one
        // cell.
        bytes += byte && *byte >= 32 ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

} // namespace

NoticePicture noticePicture(std::string_view utf8, int mostColumns)
{
    std::string text = cp437Text(utf8);
    // Four columns leave room for the three dots and one character. With 10 columns, a text of 25
    // keeps its last 7.
    mostColumns = std::max(mostColumns, 4);
    if (static_cast<int>(text.size()) > mostColumns)
        text = "..." + text.substr(text.size() - static_cast<std::size_t>(mostColumns - 3));
    NoticePicture picture;
    picture.width = static_cast<int>(text.size()) * cellWidth + 2 * NoticePicture::padding;
    picture.height = cellHeight + 2 * NoticePicture::padding;
    picture.argb.assign(static_cast<std::size_t>(picture.width) * picture.height, noticeBox);
    const GlyphFont& font = romFont8x16();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph& glyph = font.glyph(static_cast<std::uint8_t>(text[k]));
        // Clipping to the cell keeps a larger glyph out of its neighbour and inside the buffer.
        for (int row = 0; row < std::min(glyph.height, cellHeight); ++row)
            for (int column = 0; column < std::min(glyph.width, cellWidth); ++column)
                if (glyph.pixel(column, row)) {
                    const int x = NoticePicture::padding + static_cast<int>(k) * cellWidth + column;
                    const int y = NoticePicture::padding + row;
                    picture.argb[static_cast<std::size_t>(y) * picture.width + x] = noticeText;
                }
    }
    return picture;
}

NoticePlace noticePlace(int noticeWidth, int noticeHeight, int outputWidth, int outputHeight)
{
    // The factor of the screen's own text at this size, as the picture would show it.
    int factor = std::max(1, std::min(outputWidth / 640, outputHeight / 480));
    // A long text gives up size before it is clipped: at 1280 x 960 the factor starts at 2, but a
    // box 808 wide would need 1648 and drops to 1. At factor 1 the loop ends even if the box is
    // still too wide, so x can be negative.
    while (factor > 1 && (noticeWidth + 2 * margin) * factor > outputWidth)
        --factor;
    // The margin grows with the factor. A box of 88 x 24 in 640 x 480 lands at 544, 448.
    return {outputWidth - (noticeWidth + margin) * factor, outputHeight - (noticeHeight + margin) * factor, factor};
}

WindowNotice::~WindowNotice()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
}

void WindowNotice::show(std::string_view text, double now)
{
    text_ = std::string(text);
    madeForColumns_ = 0;   // made anew at the next draw
    pictureColumns_ = 0;
    until_ = now + shownSeconds;
}

bool WindowNotice::expired(double now)
{
    if (until_ < 0 || now < until_)
        return false;
    // Clearing the time makes later polls return false until the next show.
    until_ = -1;
    return true;
}

void WindowNotice::rendererReset()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    // picture_ stays, as its pixels do not depend on the renderer; the next draw uploads them to a
    // new texture.
    madeForColumns_ = 0;
}

const NoticePicture& WindowNotice::pictureFor(int outputWidth)
{
    // An output 640 wide gives (640 - 16 - 8) / 8 = 77 columns, which with padding and margins
    // fill it exactly at factor 1.
    const int columns = std::max(4, (outputWidth - 2 * margin - 2 * NoticePicture::padding) / cellWidth);
    if (pictureColumns_ != columns) {
        picture_ = noticePicture(text_, columns);
        pictureColumns_ = columns;
    }
    return picture_;
}

void WindowNotice::drawOnSurface(std::uint8_t* pixels, int pitch, int outputWidth, int outputHeight, int first, int end)
{
    if (until_ < 0)
        return;
    const NoticePicture& picture = pictureFor(outputWidth);
    const NoticePlace place = noticePlace(picture.width, picture.height, outputWidth, outputHeight);
    // The box is clipped to the asked rows and to the output, since place.x and place.y can be
    // negative in a small window.
    const int top = std::max({first, place.y, 0});
    const int bottom = std::min({end, place.y + picture.height * place.factor, outputHeight});
    const int left = std::max(place.x, 0);
    const int right = std::min(place.x + picture.width * place.factor, outputWidth);
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        // Dividing by the factor repeats each picture row; at factor 2 the first two output rows
        // both read row 0.
        const std::uint32_t* from = &picture.argb[static_cast<std::size_t>((y - place.y) / place.factor) * picture.width];
        for (int x = left; x < right; ++x) {
            const std::uint32_t over = from[(x - place.x) / place.factor];
            const std::uint32_t alpha = over >> 24, under = row[x];
            std::uint32_t mixed = 0;
            // Mixes the three colour channels, rounding to nearest, and leaves the top byte 0. The
            // box's 0x20 at alpha 224 over white gives (32 * 224 + 255 * 31 + 127) / 255 = 59.
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t a = (over >> shift) & 0xff, b = (under >> shift) & 0xff;
                mixed |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
            }
            row[x] = mixed;
        }
    }
}

void WindowNotice::draw(int outputWidth, int outputHeight)
{
    if (until_ < 0)
        return;
    const int columns = std::max(4, (outputWidth - 2 * margin - 2 * NoticePicture::padding) / cellWidth);
    if (!texture_ || madeForColumns_ != columns) {
        rendererReset();
        const NoticePicture& picture = pictureFor(outputWidth);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                     picture.height);
        // A failed creation leaves texture_ null, so the next draw tries again.
        if (!texture_)
            return;
        SDL_UpdateTexture(texture_, nullptr, picture.argb.data(), picture.width * 4);
        // Without blending the box's alpha would be ignored; nearest scaling keeps the enlarged
        // text's edges hard.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        width_ = picture.width;
        height_ = picture.height;
        madeForColumns_ = columns;
    }
    const NoticePlace place = noticePlace(width_, height_, outputWidth, outputHeight);
    const SDL_Rect target{place.x, place.y, width_ * place.factor, height_ * place.factor};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
}

} // namespace tastmod
