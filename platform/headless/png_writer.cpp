#include "platform/headless/png_writer.h"

#include "platform/screen.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tastmod {
namespace {

// A temporary file beside the target; renamed over it once complete, removed otherwise.
struct TempFile {
    std::string path;
    std::FILE* file = nullptr;

    bool open(const std::string& target, std::string& error)
    {
        std::vector<char> name(target.begin(), target.end());
        const char suffix[] = ".tmp-XXXXXX";
        name.insert(name.end(), suffix, suffix + sizeof suffix);
        int fd = mkstemp(name.data());
        if (fd < 0) {
            error = "cannot write " + target + ": " + std::strerror(errno);
            return false;
        }
        path = name.data();
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        file = fdopen(fd, "wb");
        if (!file) {
            ::close(fd);
            error = "cannot write " + target + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    bool commit(const std::string& target, std::string& error)
    {
        bool ok = std::fflush(file) == 0 && std::ferror(file) == 0;
        ok = std::fclose(file) == 0 && ok;
        file = nullptr;
        if (ok && std::rename(path.c_str(), target.c_str()) == 0) {
            path.clear();
            return true;
        }
        error = "cannot write " + target + ": " + std::strerror(errno);
        return false;
    }
    ~TempFile()
    {
        if (file)
            std::fclose(file);
        if (!path.empty())
            std::remove(path.c_str());
    }
};

bool encodePng(std::FILE* out, const Screen& screen)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
    TempFile tmp;
    if (!tmp.open(path, error))
        return false;
    if (!encodePng(tmp.file, screen)) {
        error = "cannot write " + path + ": PNG encoding failed";
        return false;
    }
    return tmp.commit(path, error);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error)
{
    TempFile tmp;
    if (!tmp.open(path, error))
        return false;
    if (std::fwrite(text.data(), 1, text.size(), tmp.file) != text.size()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return tmp.commit(path, error);
}

} // namespace tastmod
