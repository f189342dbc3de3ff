/*
 * Checks that runSteps goes on past failing steps and returns how many failed, and that a VbError
 * keeps what it was built with.
 */
#include "platform/vb/VbError.h"

#include "tests/platform/vb/VbTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RunSteps, AFailingStepIsSkippedAndTheNextRuns) {
    QStringList ran;
    const int failed = runSteps({
        [&] { ran << "first"; },
        [&] { throw VbError(vberr::FileNotFound, "File not found"); },
        [&] { ran << "third"; },
        [&] { throw std::runtime_error("not a VB error"); },
        [&] { ran << "fifth"; },
    });
    // Both throws count, the VbError and the plain std::runtime_error, and neither leaves
    // runSteps.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, QStringList({"first", "third", "fifth"}));
}

TEST(VbError, CarriesNumberDescriptionAndSource) {
    const VbError e(3078, "no table", "DAO.Database");
    EXPECT_EQ(e.number(), 3078);
    EXPECT_EQ(e.description(), "no table");
    EXPECT_EQ(e.source(), "DAO.Database");
    EXPECT_STREQ(e.what(), "3078: no table");
}

} // namespace
