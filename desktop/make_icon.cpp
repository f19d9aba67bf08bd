// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes the program's icon as an indexed PNG of the given size.
//   tastmod_icon SIZE OUT.png
#include "desktop/icon_picture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_image.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace tastmod;
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 400) {
        std::cerr << "usage: tastmod_icon SIZE OUT.png (SIZE 16 to 400)\n";
        return 2;
    }
    Screen screen;
    HeadlessBackend backend(screen, Script{});
    Platform sys(screen, backend);
    sys.setScreenMode();
    drawIconPicture(sys, size);
    std::string error;
    if (!writePng(screenPart(screen, 0, 0, size, size), argv[2], error)) {
        std::cerr << "tastmod_icon: " << error << '\n';
        return 1;
    }
    return 0;
}
