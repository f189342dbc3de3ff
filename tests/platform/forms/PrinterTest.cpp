#include "platform/forms/Printer.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

void printOneDocument(Printer& printer) {
    printer.printText(QStringLiteral("A line"));
    printer.endDoc();
}

} // namespace

// Each document goes to the next free number, also when an earlier run left
// printouts behind, and the message names the file it went to.
TEST(PdfPrinter, NumbersPrintoutsAcrossRunsAndNamesEachFile) {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    dialogs.answer(vbNo).answer(vbYes);
    {
        const std::unique_ptr<QtPrinter> firstRun = makePdfPrinter(folder.path());
        printOneDocument(*firstRun);
        printOneDocument(*firstRun);
    }
    QFile(QDir(folder.path()).filePath(QStringLiteral("printout 7.pdf.bak")))
        .open(QIODevice::WriteOnly);
    const std::unique_ptr<QtPrinter> secondRun = makePdfPrinter(folder.path());
    printOneDocument(*secondRun);

    const QStringList written =
        QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    EXPECT_EQ(written,
              QStringList({QStringLiteral("Printout 1.pdf"), QStringLiteral("Printout 2.pdf"),
                           QStringLiteral("Printout 3.pdf")}));
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_TRUE(dialogs.messages[1].prompt.contains(
        QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("Printout 2.pdf")))));
    EXPECT_EQ(dialogs.messages[1].flags, vbYesNo | vbInformation);
    // Only the printout the user chose to open was opened.
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(QFileInfo(launcher.opened[0].toLocalFile()).fileName(),
              QStringLiteral("Printout 2.pdf"));
}

// A printout the disk refuses part-way, or whose sync it refuses (so that a
// power cut could empty it), is never announced as the file: the user is
// told why, and no printout, whole or cut, is left behind.
TEST(PdfPrinter, APrintoutTheDiskRefusesIsToldAndLeavesNoFile) {
    for (const bool syncRefused : {false, true}) {
        SCOPED_TRACE(syncRefused ? "sync refused" : "cut short");
        QTemporaryDir folder;
        ScriptedDialogs dialogs;
        const std::unique_ptr<QtPrinter> printer = makePdfPrinter(folder.path());
        {
            std::optional<FileSizeLimit> limit;
            std::optional<FailingCommit> refused;
            if (syncRefused)
                refused.emplace(FailingCommit::Call::Sync, EIO, "Printout 1.pdf");
            else
                limit.emplace(2048);
            for (int page = 0; page < 3; ++page) {
                printer->printText(QString(2000, QLatin1Char('x')));
                printer->newPage();
            }
            printer->endDoc();
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt,
                  "The printout could not be saved as " +
                      QDir(folder.path()).filePath(QStringLiteral("Printout 1.pdf")) + ": " +
                      (syncRefused ? "Input/output error" : "File too large"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        dialogs.answer(vbNo);
        printOneDocument(*printer);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList(QStringLiteral("Printout 1.pdf")));
    }
}

// On a file system that fills up, the printout is told as a full disk, and
// once there is room the next printout of the same printer is whole.
TEST(PdfPrinter, AFullDiskIsToldAndTheNextPrintoutWithRoomIsWhole) {
    QTemporaryDir folder;
    const SmallFileSystem disk(folder.path(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString filler = QDir(folder.path()).filePath(QStringLiteral("filler"));
    {
        QFile fill(filler);
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly));
        while (fill.write(QByteArray(4096, 'f')) > 0 && fill.flush()) {
        }
    }
    ScriptedDialogs dialogs;
    const QString first = QDir(folder.path()).filePath(QStringLiteral("Printout 1.pdf"));
    // A page as the note prints it: one picture of its text.
    QImage page(1200, 1500, QImage::Format_RGB32);
    page.fill(Qt::white);
    const auto printPicture = [&](Printer& printer) {
        printer.paintPicture(page, 720, 720, 10800, 13500);
        printer.endDoc();
    };
    {
        const std::unique_ptr<QtPrinter> printer = makePdfPrinter(folder.path());
        printPicture(*printer);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Not enough space on disk to save " + first + ".");
        EXPECT_FALSE(QFile::exists(first));

        QFile::remove(filler);
        dialogs.answer(vbNo);
        printPicture(*printer);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[1].prompt,
                  "There is no printer, so the printout was saved as:\n" + first +
                      "\n\nOpen it now?");
    }
    QFile printout(first);
    ASSERT_TRUE(printout.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printout.readAll().trimmed().endsWith("%%EOF"));
    printout.close();
}
