#include "platform/services/Wallpaper.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

namespace {

bool everyTool(const QString&) {
    return true;
}
bool noTool(const QString&) {
    return false;
}
bool onlyFeh(const QString& program) {
    return program == "feh";
}

QStringList programsOf(const std::vector<WallpaperCommand>& commands) {
    QStringList programs;
    for (const auto& command : commands)
        programs << command.program;
    return programs;
}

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
    const auto gnome = wallpaperCommands("GNOME", "/home/a b/TempWall.bmp", everyTool);
    EXPECT_EQ(gnome[0].arguments, (QStringList{"set", "org.gnome.desktop.background", "picture-uri",
                                               "file:///home/a b/./TempWall.bmp"}));
    EXPECT_EQ(gnome[2].arguments, (QStringList{"set", "org.gnome.desktop.background", "picture-uri",
                                               "file:///home/a b/TempWall.bmp"}));
    const auto xfce = wallpaperCommands("XFCE", "/home/a b/TempWall.bmp", everyTool);
    EXPECT_EQ(xfce[0].arguments.last(), "/home/a b/./TempWall.bmp");
    EXPECT_EQ(xfce[1].arguments.last(), "/home/a b/TempWall.bmp");
}

TEST(Wallpaper, TheDesktopSetterStartsToolsThroughTheLauncher) {
    RecordingLauncher launcher;
    qputenv("XDG_CURRENT_DESKTOP", "NoSuchDesktop");
    // Whatever tools this machine has, every start goes through the launcher.
    const bool started = WallpaperSeam::get().setWallpaper("/tmp/TempWall.bmp");
    EXPECT_EQ(started, !launcher.started.empty());
    for (const auto& start : launcher.started)
        EXPECT_TRUE(start.arguments.contains("/tmp/TempWall.bmp"));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

} // namespace
