// SPDX-License-Identifier: GPL-3.0-or-later
// The one line for a lost X display. Xlib is SDL's: it is found among the libraries already
// loaded, so this file needs neither Xlib's headers nor a link to it, and under Wayland or
// without X it finds nothing and does nothing. Not supported: a display lost before SDL video has
// started (SDL then finds no display, which the window backend reports).
#include "platform/sdl/display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

namespace tastmod {
namespace {

// XIOErrorHandler takes the Display*, which we do not need. Only async-signal-safe calls here:
// Xlib may be in the middle of anything, and the program ends at once, as Xlib requires.
extern "C" int displayLost(void*)
{
    static const char line[] = "tastmod: the display went away under the window (the X server closed it)\n";
    ssize_t ignored = ::write(STDERR_FILENO, line, sizeof line - 1);
    (void)ignored;
    ::_exit(1);
}

using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

} // namespace

void reportDisplayLossInOneLine()
{
    void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler")))
        set(displayLost);
    ::dlclose(xlib);   // only the reference taken here; SDL's keeps the library loaded
}

} // namespace tastmod
