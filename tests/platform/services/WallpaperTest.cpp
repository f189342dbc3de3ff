#include "platform/services/Wallpaper.h"
#include "tests/support/Doubles.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// These three functions replace the search for installed tools, so the choice depends on the table
// and not on the machine.
bool everyTool(const QString&) {
    return true;
}
bool noTool(const QString&) {
    return false;
}
bool onlyFeh(const QString& program) {
    return program == "feh";
}

// Keeps the order and the repeats, so the comparison covers the number of commands as well as the
// tools.
QStringList programsOf(const std::vector<WallpaperCommand>& commands) {
    QStringList programs;
    for (const auto& command : commands)
        programs << command.program;
    return programs;
}

// The desktop's name may be a list parted by colons, as in ubuntu:GNOME. Where the desktop's own
// tool is missing feh is taken, and with no tool at all the list of commands is empty.
TEST(Wallpaper, TheDesktopChoosesItsTool) {
    struct Case {
        const char* desktop;
        bool (*toolFound)(const QString&);
        QStringList programs;
    } cases[] = {
        {"GNOME", everyTool, {"gsettings", "gsettings", "gsettings", "gsettings"}},
        {"ubuntu:GNOME", everyTool, {"gsettings", "gsettings", "gsettings", "gsettings"}},
        {"X-Cinnamon", everyTool, {"gsettings", "gsettings", "gsettings", "gsettings"}},
        {"XFCE", everyTool, {"xfconf-query", "xfconf-query"}},
        {"", everyTool, {"feh"}},
        {"GNOME", onlyFeh, {"feh"}},
        {"XFCE", noTool, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programsOf(wallpaperCommands(c.desktop, "/p/TempWall.bmp", c.toolFound)),
                  c.programs)
            << c.desktop;
}

// The picture is set under a second spelling first, so a desktop that already
// shows TempWall.bmp sees its value change and reads the new picture.
TEST(Wallpaper, CommandsCarryThePictureAsOneArgumentAndEndOnItsOwnPath) {
    // Commands 0 and 2 set the same key, first with "/./" in the path and then without. Both
    // spellings name one file, but they differ as texts. The blank in the folder's name stays as
    // it is, since the address is one argument and passes through no shell.
    const auto gnome = wallpaperCommands("GNOME", "/home/a b/TempWall.bmp", everyTool);
    EXPECT_EQ(gnome[0].arguments, (QStringList{"set", "org.gnome.desktop.background", "picture-uri",
                                               "file:///home/a b/./TempWall.bmp"}));
    EXPECT_EQ(gnome[2].arguments, (QStringList{"set", "org.gnome.desktop.background", "picture-uri",
                                               "file:///home/a b/TempWall.bmp"}));
    const auto xfce = wallpaperCommands("XFCE", "/home/a b/TempWall.bmp", everyTool);
    EXPECT_EQ(xfce[0].arguments.last(), "/home/a b/./TempWall.bmp");
    EXPECT_EQ(xfce[1].arguments.last(), "/home/a b/TempWall.bmp");
}

const QString kPicture = "/p/TempWall.bmp";
// gsettings prints a text value in single quotes, so the answer to "get" has them too.
const QString kUri = "'file:///p/TempWall.bmp'";

// A tool that was started and ended with this exit code. A default ToolRun{} stands for one that
// could not be started, and the exit code -1 for one that did not end normally.
ToolRun ran(int exitCode, const QString& output = {}, const QString& errors = {}) {
    return {true, exitCode, output, errors};
}

// Each tool's exit status counts, and the setting is read back where the
// tool can read it: only a change that really happened is a success.
TEST(Wallpaper, TheSetterTakesExitStatusAndReadsTheSettingBack) {
    struct Case {
        const char* name;
        const char* desktop;
        QStringList missing;
        // Called in place of running the tool, with the program and its arguments. It is left
        // empty in the rows where the test needs no answer of its own.
        std::function<ToolRun(const QString&, const QStringList&)> answer;
        bool changed;
        QString report;
        // The number of runs shows where the sequence stops: on GNOME four settings and one
        // reading make 5, while a first command that fails leaves it at 1.
        int runs;
    } cases[] = {
        {"GNOME takes it",
         "GNOME",
         {},
         [](const QString&, const QStringList& arguments) {
             // Only the reading has output; the commands that set a value succeed in silence.
             return ran(0, arguments[0] == "get" ? kUri : QString());
         },
         true,
         "gsettings set the wallpaper.",
         5},
        {"no session bus",
         "GNOME",
         {},
         [](const QString&, const QStringList&) {
             return ran(1, {}, "failed to commit changes to dconf: Cannot autolaunch D-Bus");
         },
         false,
         "gsettings set org.gnome.desktop.background picture-uri file:///p/./TempWall.bmp: failed "
         "with exit status 1: failed to commit changes to dconf: Cannot autolaunch D-Bus",
         1},
        {"set but not kept",
         "GNOME",
         {},
         [](const QString&, const QStringList& arguments) {
             // The commands that set the value report success, but the reading returns another
             // picture, so the outcome is a failure in spite of five exit codes of 0.
             return ran(0, arguments[0] == "get" ? "'file:///old.jpg'" : QString());
         },
         false,
         "gsettings get org.gnome.desktop.background picture-uri-dark: the desktop still reads "
         "'file:///old.jpg', not the picture.",
         5},
        {"XFCE cannot start its tool",
         "XFCE",
         {},
         [](const QString&, const QStringList&) { return ToolRun{}; },
         false,
         "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitor0/workspace0/last-image -s "
         "/p/./TempWall.bmp: could not be started.",
         1},
        {"feh cannot be read back", "", {}, {}, true, "feh set the wallpaper.", 1},
        {"feh crashes",
         "",
         {},
         [](const QString&, const QStringList&) { return ran(-1); },
         false,
         "feh --bg-scale /p/TempWall.bmp: did not end normally.",
         1},
        {"no tool at all",
         "",
         {"feh"},
         {},
         false,
         "No tool that sets the wallpaper was found: gsettings (GNOME and its relatives), "
         "xfconf-query (XFCE) or feh (any other X desktop).",
         0},
    };
    for (const Case& c : cases) {
        // A new double for each row, so the recorded runs start from none.
        ScriptedDesktopTools tools;
        tools.missing = c.missing;
        tools.answer = c.answer;
        const WallpaperOutcome outcome = setDesktopWallpaper(c.desktop, kPicture);
        EXPECT_EQ(outcome.changed, c.changed) << c.name;
        // The report must be this one line and no more, also when several commands ran.
        EXPECT_EQ(outcome.report, QStringList{c.report}) << c.name;
        EXPECT_EQ(tools.runs.size(), std::size_t(c.runs)) << c.name;
    }
}

} // namespace
