// SPDX-License-Identifier: GPL-3.0-or-later
// The screen texts that name every page take the pages' labels in menu order, whichever pages the
// shell is given: one, three or a fourth.
#include "shell/page_labels.h"
#include "support/headless_run.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tastmod::test {
namespace {

class LabelledPage final : public DemoPage {
public:
    explicit LabelledPage(std::string_view label) { record_.label = label; }
    const PageRecord& record() const override { return record_; }
    [[noreturn]] void show() override { throw ProgramExit{0}; }
    void redrawSignals() override {}

private:
    PageRecord record_;
};

TEST(PageLabels, StandInTheTextInMenuOrder)
{
    HeadlessRun run("wait:1");
    LabelledPage ask("ASK"), fsk("FSK"), qpsk("QPSK"), msk("MSK");
    const std::array<DemoPage*, 1> one{&qpsk};
    const std::array<DemoPage*, 4> four{&ask, &fsk, &qpsk, &msk};
    EXPECT_EQ(withPageLabels(run.program, "Tastmodulationen  {pages}    <<<<< ", one), "Tastmodulationen  QPSK    <<<<< ");
    EXPECT_EQ(withPageLabels(run.program, "* zu {pages}.  ", four), "* zu ASK - FSK - QPSK - MSK.  ");
    EXPECT_EQ(withPageLabels(run.program, "no pages here", four), "no pages here");
}

} // namespace
} // namespace tastmod::test
