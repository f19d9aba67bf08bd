// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_options.h"

#include <ctime>

namespace tastmod {

double secondsSinceMidnightNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

} // namespace tastmod
