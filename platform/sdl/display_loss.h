#pragma once
// When the X server goes away under the window (it stops, or its connection breaks), Xlib calls
// its I/O error handler and, by default, prints two lines of its own and ends the program. After
// this call the program says so in one line and ends with status 1 instead.
namespace tastmod {

// Call before the window opens, and again once it is open (in case SDL set a handler of its own).
// Does nothing where Xlib is not installed.
void reportDisplayLossInOneLine();

} // namespace tastmod
