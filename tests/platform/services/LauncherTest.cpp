/*
 * Checks that opening links, files and mail drafts reports success only when the helper program
 * exits with 0. Small shell scripts stand in for xdg-open and xdg-email, so no real browser or
 * mail program starts.
 */
#include "platform/services/Launcher.h"
#include "platform/services/MailCompose.h"
#include "tests/support/Doubles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// An opener in the program folder, found before the desktop's own, that
// ends with the given status as xdg-open and xdg-email do.
void writeOpener(const TempProgramFolder& folder, const QString& name, int status) {
    QFile script(folder.file(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // $0 is the script's own path, so "xdg-open" leaves its arguments in "xdg-open.args"; ">"
    // keeps only the latest call.
    script.write(
        QStringLiteral("#!/bin/sh\necho \"$@\" > \"$0.args\"\nexit %1\n").arg(status).toUtf8());
    script.close();
    // Without the owner's execute permission the script could not be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DesktopLauncher, AnOpenerThatFailsIsNoSuccess) {
    // xdg-open answers 3 for "no method available for opening 'mailto:'".
    const struct {
        int status;
        bool opened;
    } cases[] = {{0, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        TempProgramFolder folder;
        writeOpener(folder, "xdg-open", c.status);
        writeOpener(folder, "xdg-email", c.status);
        Launcher& desktop = LauncherSeam::get();
        EXPECT_EQ(desktop.openUrl(QUrl("mailto:ann@example.com")), c.opened) << c.status;
        EXPECT_EQ(desktop.openUrl(QUrl::fromLocalFile(folder.file("CONTACT.HTML"))), c.opened)
            << c.status;
        MailDraft draft;
        draft.to << "ann@example.com";
        EXPECT_EQ(composeMail(draft), c.opened) << c.status;
        QFile args(folder.file("xdg-open.args"));
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(args.readAll().trimmed(), folder.file("CONTACT.HTML").toUtf8());
    }
}

TEST(DesktopLauncher, AMissingOpenerIsNoSuccess) {
    TempProgramFolder folder;
    EXPECT_FALSE(LauncherSeam::get().runOpener("no-such-opener-here", {}));
}

} // namespace
