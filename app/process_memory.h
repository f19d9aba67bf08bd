// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the process keeps the memory it frees.

namespace tastmod {

// Screens, their shots and the PNG encoder's buffers are a few hundred KB each and come and go
// with every figure. Kept in the heap once freed, their pages are not made anew (a page fault
// each, several microseconds on a virtual machine) for the next one. Call before anything is
// allocated; a no-op where the C library has no such setting.
void keepFreedMemory();

} // namespace tastmod
