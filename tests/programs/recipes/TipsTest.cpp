/*
 * Checks that ShowCookingTips reports a missing CookingTips.rtf in one message and starts nothing,
 * and that once the file exists it starts one program with that path as its sole argument.
 */
#include "tests/programs/recipes/RecipesFixture.h"

#include <QFile>
#include <QToolButton>

namespace {

class CookingTips : public RecipesWindowFixture {
protected:
    void installWordProcessor() {
        QFile program(folder_.file("lowriter"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // A file without execute permission would not count as a program that can be started.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    RecordingLauncher launcher_;
};

TEST_F(CookingTips, TipsOpenTheShippedFileOrSayItDoesNotExist) {
    installWordProcessor();
    frmRecipes& w = open();
    const QString tips = folder_.file("CookingTips.rtf");
    w.ShowCookingTips();
    EXPECT_TRUE(launcher_.started.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, tips + "\r\nDoes not exist");

    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Tips}");
    file.close();
    w.ShowCookingTips();
    ASSERT_EQ(launcher_.started.size(), 1u);
    EXPECT_EQ(launcher_.started[0].arguments, QStringList{tips});
    // Still the one from the first call.
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

} // namespace
