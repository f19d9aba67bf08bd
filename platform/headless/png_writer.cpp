#include "platform/headless/png_writer.h"

#include "platform/headless/output_file.h"
#include "platform/screen.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>

namespace tastmod {
namespace {

// libpng's own handlers print to stderr; the caller reports the failure as one line instead.
void pngFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

bool encodePng(std::FILE* out, const Screen& screen)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    // Colour numbers are no gradient: no row filters, and zlib's run-length strategy, which is
    // four times as fast as its default here and keeps the file about as small.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, Screen::width, Screen::height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    auto shown = screen.palette();
    for (int i = 0; i < 16; ++i)
        palette[i] = {shown[static_cast<std::size_t>(i)].r, shown[static_cast<std::size_t>(i)].g,
                      shown[static_cast<std::size_t>(i)].b};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    const auto& pixels = screen.pixels();
    for (int y = 0; y < Screen::height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y) * Screen::width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writeScreenshot(const Screen& screen, const std::string& path, std::string& error)
{
    OutputFile out;
    if (!out.open(path, error))
        return false;
    errno = 0;
    if (!encodePng(out.stream(), screen)) {
        if (errno == 0)
            errno = EIO;
        out.writeFailed(error);
        return false;
    }
    return out.commit(error);
}

} // namespace tastmod
