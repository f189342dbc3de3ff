#include "platform/forms/Printer.h"
#include "tests/support/Doubles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
