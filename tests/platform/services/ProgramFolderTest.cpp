#include "platform/services/ProgramFolder.h"
#include "platform/services/Launcher.h"
#include "tests/support/Doubles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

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
    EXPECT_EQ(programFile("\\PICTURES\\sunset.jpg"), folder.file("Pictures/Sunset.JPG"));
}

TEST(ProgramFolder, MissingFileKeepsItsSpelling) {
    TempProgramFolder folder;
    EXPECT_EQ(programFile("ZQM.ini"), folder.file("ZQM.ini"));
}

} // namespace

namespace {

void makeExecutable(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A read-only install seeds no executables into the program folder: the
// outside programs are also sought beside the running one, then on PATH.
TEST(FindProgram, ProgramFolderThenBesideTheExecutableThenPath) {
    TempProgramFolder folder;
    QTemporaryDir onPath;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(onPath.path()));
    const QString name =
        QStringLiteral("VelmoFindProgramTest%1").arg(QCoreApplication::applicationPid());
    const QString beside = QCoreApplication::applicationDirPath() + '/' + name;

    EXPECT_EQ(findProgram(name), QString());
    makeExecutable(onPath.filePath(name));
    EXPECT_EQ(findProgram(name), onPath.filePath(name));
    makeExecutable(beside);
    EXPECT_EQ(findProgram(name), beside);
    makeExecutable(folder.file(name.toLower())); // any letter case
    EXPECT_EQ(findProgram(name), folder.file(name.toLower()));
    touch(folder.file(name)); // a file that cannot run is no program
    QFile::remove(folder.file(name.toLower()));
    EXPECT_EQ(findProgram(name), beside);

    QFile::remove(beside);
    qputenv("PATH", savedPath);
}

} // namespace
