// SPDX-License-Identifier: GPL-3.0-or-later
// The renewed pages after many renewals: a page keeps what it computed for earlier curves, and
// after 200 renewals its screen must still be, pixel for pixel, the one a single renewal gives.
// The renewals come a whole number of clock ticks apart, so the blinking key symbol keeps its
// phase, and the run starts that much earlier, so the last renewal happens at the same clock time
// as the reference's only one and draws the same random signals.
#include "screens/reference_screens.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace tastmod::test {
namespace {

constexpr int renewals = 200;

struct RenewedPage {
    std::string_view reference;   // made by the opening keys, then "Up wait:2"
    std::string_view opening;
};

constexpr std::array<RenewedPage, 3> renewedPages{{
    {"ask-renewed", "1 wait:1 01101001 wait:3 10010110 wait:5"},
    {"fsk-renewed", "2 wait:1 01101001 wait:3 10010110 wait:5"},
    {"qpsk-renewed", "3 wait:1 01101001 wait:3 10010110 wait:5"},
}};

class ManyRenewals : public testing::TestWithParam<RenewedPage> {};

TEST_P(ManyRenewals, EndOnTheScreenOfOneRenewal)
{
    const double apart = 19 / ticksPerSecond;   // a little over a second
    char wait[40];
    std::snprintf(wait, sizeof wait, " Up wait:%.17g", apart);
    std::string script(GetParam().opening);
    for (int i = 0; i < renewals; ++i)
        script += wait;
    script += " Up wait:2";
    compareWithReferenceScreen({GetParam().reference, script, 12 * 3600.0 - renewals * apart});
}

INSTANTIATE_TEST_SUITE_P(Screens, ManyRenewals, testing::ValuesIn(renewedPages),
                         [](const testing::TestParamInfo<RenewedPage>& info) {
                             std::string name(info.param.reference);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace tastmod::test
