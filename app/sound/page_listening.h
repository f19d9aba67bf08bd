// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Alt+T plays: on a finished page (it waits for a key; its new-signals trap is on) the
// sound `tastmod sound PAGE --slow` writes for the page and the signals it shows; elsewhere none.
#include "platform/backend.h"

namespace tastmod {

class Program;

// Reads the program's state each time it is asked; the program must outlive it.
ListeningSound pageListeningSound(const Program& program);

} // namespace tastmod
