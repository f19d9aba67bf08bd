// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pages take from the shell: the screen frame they share with the menu screen, and the
// print key's handler that the page key loop installs.
namespace tastmod {

class ShellServices {
public:
    virtual void drawScreenFrame() = 0;
    virtual void onPrintKey() = 0;

protected:
    ~ShellServices() = default;
};

} // namespace tastmod
