/*
 * Checks how file names are resolved against the program folder, when records left beside the
 * executables are reported, and in which order outside programs are sought. TempProgramFolder is
 * the program folder while it lives, so it is created before the functions under test are called.
 * The tests change permissions and PATH and write beside the running executable, and undo this
 * themselves at the end.
 */
#include "platform/services/ProgramFolder.h"
#include "platform/services/Launcher.h"
#include "tests/support/Doubles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates an empty file, or empties an existing one. The file is not executable, which the
// findProgram test relies on.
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

// With no match in any letter case the answer is still a full path, spelled as asked, so a caller
// can create the file there.
TEST(ProgramFolder, MissingFileKeepsItsSpelling) {
    TempProgramFolder folder;
    EXPECT_EQ(programFile("ZQM.ini"), folder.file("ZQM.ini"));
}

// Records left in an executables' folder that cannot be written are named,
// with the folder the program works in instead; nothing else is.
TEST(ProgramFolder, RecordsInAReadOnlyExecutablesFolderAreNamed) {
    TempProgramFolder workFolder;
    QTemporaryDir executables;
    struct Case {
        const char* name;
        bool database;
        bool readOnly;
        bool noticed;
    };
    for (const Case& c : {Case{"read-only with records", true, true, true},
                          Case{"read-only install, no records", false, true, false},
                          Case{"writable with records", true, false, false}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(executables.filePath("velmo.mdb"));
        if (c.database)
            touch(executables.filePath("velmo.mdb")); // any letter case
        // The folder keeps its read and execute rights, so its files can still be listed; only the
        // right to create files in it is withdrawn.
        QFile(executables.path())
            .setPermissions(c.readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString notice = strandedRecordsNotice(executables.path());
        EXPECT_EQ(!notice.isEmpty(), c.noticed) << notice.toStdString();
        if (c.noticed) {
            EXPECT_TRUE(notice.contains(executables.path()));
            EXPECT_TRUE(notice.contains(workFolder.path()));
        }
        // The next row has to remove and create velmo.mdb here, and the temporary folder has to be
        // deletable at the end, so the write permission returns after each row.
        QFile(executables.path())
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace

namespace {

// The execute permission is what makes this file count as a program; the test never runs it.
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
    // PATH is narrowed to one empty folder, so no program installed on the machine can be found.
    qputenv("PATH", QFile::encodeName(onPath.path()));
    // One of the files goes into the real folder of the test executable, so the process id keeps
    // the name from meeting another run's file.
    const QString name =
        QStringLiteral("VelmoFindProgramTest%1").arg(QCoreApplication::applicationPid());
    const QString beside = QCoreApplication::applicationDirPath() + '/' + name;

    // The places are filled from the last one sought to the first. Each new file must win over
    // those already there, which proves the order without removing anything.
    EXPECT_EQ(findProgram(name), QString());
    makeExecutable(onPath.filePath(name));
    EXPECT_EQ(findProgram(name), onPath.filePath(name));
    makeExecutable(beside);
    EXPECT_EQ(findProgram(name), beside);
    makeExecutable(folder.file(name.toLower())); // any letter case
    EXPECT_EQ(findProgram(name), folder.file(name.toLower()));
    // The plain file has the exact spelling, yet once the runnable lower-case one is gone the
    // search passes over it and goes on to the one beside the executable.
    touch(folder.file(name)); // a file that cannot run is no program
    QFile::remove(folder.file(name.toLower()));
    EXPECT_EQ(findProgram(name), beside);

    // This file lies outside the temporary folders, so nothing else would delete it.
    QFile::remove(beside);
    qputenv("PATH", savedPath);
}

} // namespace
