// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/png_writer.h"

#include "platform/headless/output_file.h"
#include "platform/headless/png_image.h"
#include "platform/screen.h"

#include <cerrno>
#include <cstdio>

namespace tastmod {

// Encodes the whole picture in memory, then writes it through an OutputFile that is committed only
// after all the bytes have gone out.
bool writeScreenshot(const Screen& screen, const std::string& path, std::string& error)
{
    if (!pngWriterLoaded(path, error))
        return false;
    OutputFile out;
    if (!out.open(path, error))
        return false;
    errno = 0;
    const std::string bytes = encodePng(screenImage(screen));
    if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != bytes.size()) {
        // An empty encoding need not set errno, so EIO then stands in as the reason.
        if (errno == 0)
            errno = EIO;
        out.writeFailed(error);
        return false;
    }
    return out.commit(error);
}

} // namespace tastmod
