#include "platform/services/Wallpaper.h"

#include "platform/services/Launcher.h"

#include <QFileInfo>
#include <QUrl>

namespace {

bool hasDesktop(const QString& desktops, std::initializer_list<const char*> names) {
    const QStringList entries = desktops.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* name : names)
        if (entries.contains(QString::fromLatin1(name)))
            return true;
    return false;
}

// The same file under a second spelling. A desktop tool that ignores a value
// it already holds would keep showing the old TempWall.bmp; setting the
// picture under both spellings changes the value whichever it held, so the
// desktop reads the file again.
QStringList spellingsOf(const QString& pictureFile) {
    const QFileInfo file(pictureFile);
    return {file.path() + QStringLiteral("/./") + file.fileName(), pictureFile};
}

std::vector<WallpaperCommand> gnomeCommands(const QString& pictureFile) {
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    std::vector<WallpaperCommand> commands;
    for (const QString& file : spellingsOf(pictureFile)) {
        const QString uri = QUrl::fromLocalFile(file).toString();
        for (const char* key : {"picture-uri", "picture-uri-dark"})
            commands.push_back({QStringLiteral("gsettings"),
                                {QStringLiteral("set"), schema, QLatin1String(key), uri}});
    }
    return commands;
}

std::vector<WallpaperCommand> xfceCommands(const QString& pictureFile) {
    // The background of the first monitor's first workspace.
    std::vector<WallpaperCommand> commands;
    for (const QString& file : spellingsOf(pictureFile))
        commands.push_back(
            {QStringLiteral("xfconf-query"),
             {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
              QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"),
              QStringLiteral("-s"), file}});
    return commands;
}

bool toolOnPath(const QString& program) {
    return !findProgram(program).isEmpty();
}

class DesktopWallpaper final : public WallpaperSetter {
public:
    bool setWallpaper(const QString& pictureFile) override {
        const QString file = QFileInfo(pictureFile).absoluteFilePath();
        const auto commands =
            wallpaperCommands(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), file, toolOnPath);
        bool started = !commands.empty();
        for (const WallpaperCommand& command : commands)
            started =
                LauncherSeam::get().startProgram(command.program, command.arguments) && started;
        return started;
    }
};

} // namespace

std::vector<WallpaperCommand> wallpaperCommands(const QString& desktop, const QString& pictureFile,
                                                bool (*toolFound)(const QString& program)) {
    if (hasDesktop(desktop, {"GNOME", "UNITY", "CINNAMON", "BUDGIE", "PANTHEON", "X-CINNAMON"}) &&
        toolFound(QStringLiteral("gsettings")))
        return gnomeCommands(pictureFile);
    if (hasDesktop(desktop, {"XFCE"}) && toolFound(QStringLiteral("xfconf-query")))
        return xfceCommands(pictureFile);
    if (toolFound(QStringLiteral("feh")))
        return {{QStringLiteral("feh"), {QStringLiteral("--bg-scale"), pictureFile}}};
    return {};
}

template <> WallpaperSetter& Seam<WallpaperSetter>::defaultInstance() {
    static DesktopWallpaper instance;
    return instance;
}
