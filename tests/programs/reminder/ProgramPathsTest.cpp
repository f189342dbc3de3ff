/*
 * Checks that AssignProgramPaths gives each of the four program-wide path variables its own file
 * from the suite's folder.
 */
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "shared/library/ProgramSettings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The shared windows the hub opens find their files through the program-wide
// paths, the accounts setup row among them.
TEST(ProgramPaths, EachSharedPathTakesItsSuiteFile) {
    const SuiteDatabasePaths paths = SuiteDatabasePaths::inFolder(QStringLiteral("/data/suite"));
    const std::pair<QString*, SuiteFile> shared[] = {{&DataPath, SuiteFile::Main},
                                                     {&ContactsDBPath, SuiteFile::Contacts},
                                                     {&HowToDBPath, SuiteFile::HowTo},
                                                     {&AccountsDBPath, SuiteFile::Accounts}};
    // These variables outlive the test, so their values are saved here and put back at the end.
    // The checks use EXPECT, which lets the test run on to that point after a failure.
    std::vector<QString> before;
    for (const auto& [path, file] : shared)
        before.push_back(*path);
    AssignProgramPaths(paths);
    for (const auto& [path, file] : shared)
        EXPECT_EQ(*path, paths[file]);
    for (std::size_t i = 0; i < before.size(); ++i)
        *shared[i].first = before[i];
}

} // namespace
