// SPDX-License-Identifier: GPL-3.0-or-later
// Every return to the menu unwinds to the one loop of the shell: 3,000 trips from the menu into a
// page and back run on a stack far too small for a chain of nested calls.
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <string>

namespace tastmod::test {
namespace {

struct Trips {
    std::string script;
    int status = -1;
    std::string bitsA;
};

void* runTrips(void* arg)
{
    auto* trips = static_cast<Trips*>(arg);
    HeadlessRun run(trips->script);
    trips->status = run.run();
    for (std::size_t k = 1; k <= 8; ++k)
        trips->bitsA += run.program.pcmA[k] == 0 ? '0' : '1';
    return nullptr;
}

TEST(MenuTrips, ThreeThousandTripsRunOnASmallStack)
{
    // Most trips leave the page with Enter during the entry; every hundredth finishes the page
    // and leaves it from its key loop. The last one types A = 01100110 and stays.
    Trips trips;
    for (int i = 1; i < 3000; ++i)
        trips.script += i % 100 == 0 ? "1 wait:1 0000000011111111 wait:5 x wait:2 " : "1 wait:0.5 Enter wait:1 ";
    trips.script += "1 wait:1 01100110 wait:3 11111111 wait:5";

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 512 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, runTrips, &trips), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);

    EXPECT_EQ(trips.status, 0) << "the script ran to its end";
    EXPECT_EQ(trips.bitsA, "01100110") << "the last trip still reads its keys in step";
}

} // namespace
} // namespace tastmod::test
