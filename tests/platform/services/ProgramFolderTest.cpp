#include "platform/services/ProgramFolder.h"
#include "tests/support/Doubles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(ProgramFolder, FilesResolveIgnoringCaseAndBackslashes) {
    TempProgramFolder folder;
    touch(folder.file("Paper.jpg"));
    QDir().mkpath(folder.file("Pictures"));
    touch(folder.file("Pictures/Sunset.JPG"));

    EXPECT_EQ(programFile("paper.jpg"), folder.file("Paper.jpg"));
    EXPECT_EQ(programFile("\\PICTURES\\sunset.jpg"), folder.file("Pictures/Sunset.JPG"))
        ;
}

TEST(ProgramFolder, MissingFileKeepsItsSpelling) {
    TempProgramFolder folder;
    EXPECT_EQ(programFile("ZQM.ini"), folder.file("ZQM.ini"));
}

} // namespace
