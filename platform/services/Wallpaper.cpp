/*
 * Setting the wallpaper means running the desktop's own command-line tool. wallpaperCommands()
 * turns the desktop's name and the tools found into a list of commands, and setDesktopWallpaper()
 * runs them in order, stops at the first failure and then reads the last setting back where the
 * tool can do that. Looking tools up and running them both go through DesktopToolsSeam, so a
 * replacement there sees the whole exchange. The outcome counts as changed only when every step
 * has passed.
 */
#include "platform/services/Wallpaper.h"

#include "platform/services/Launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <optional>

namespace {

bool hasDesktop(const QString& desktops, std::initializer_list<const char*> names) {
    // The variable may list several desktops, as in "ubuntu:GNOME", which becomes UBUNTU and
    // GNOME. Whole entries are compared after upper-casing, so the names passed in have to be in
    // capitals, and "X-CINNAMON" needs its own place beside "CINNAMON".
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
    // For "/home/a/TempWall.bmp" this gives "/home/a/./TempWall.bmp" and then the plain path. The
    // plain one comes last so that it is the value left in the settings and the one read back.
    return {file.path() + QStringLiteral("/./") + file.fileName(), pictureFile};
}

std::vector<WallpaperCommand> gnomeCommands(const QString& pictureFile) {
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    std::vector<WallpaperCommand> commands;
    for (const QString& file : spellingsOf(pictureFile)) {
        const QString uri = QUrl::fromLocalFile(file).toString();
        // GNOME keeps separate pictures for its light and dark styles. Two spellings times two
        // keys make four commands, and the last one sets picture-uri-dark to the plain file.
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

bool toolFound(const QString& program) {
    return DesktopToolsSeam::get().found(program);
}

QString commandText(const WallpaperCommand& command) {
    // This text is for reports only. Arguments are joined without quotes, so a path with spaces
    // could not be run from it.
    return (QStringList{command.program} + command.arguments).join(QLatin1Char(' '));
}

// Why a run failed, in the user's words.
QString failureText(const WallpaperCommand& command, const ToolRun& run) {
    QString text = QStringLiteral("%1: ").arg(commandText(command));
    if (!run.started)
        return text + QStringLiteral("could not be started.");
    // A negative exit code stands for a tool that crashed or was stopped for taking too long.
    // Otherwise the status is given, followed by what the tool wrote to its error output, as in
    // "gsettings set ...: failed with exit status 1: ...".
    text += run.exitCode < 0 ? QStringLiteral("did not end normally")
                             : QStringLiteral("failed with exit status %1").arg(run.exitCode);
    if (run.errors.isEmpty())
        return text + QLatin1Char('.');
    return text + QStringLiteral(": ") + run.errors;
}

// The command that reads back the setting the last command wrote, and the
// text it must print; no command for a tool whose setting cannot be read.
struct ReadBack {
    WallpaperCommand command;
    QString expected;
};

std::optional<ReadBack> readBackOf(const WallpaperCommand& written) {
    if (written.program == QLatin1String("gsettings")) {
        QStringList arguments = written.arguments; // set schema key value
        const QString value = arguments.takeLast();
        arguments[0] = QStringLiteral("get");
        return ReadBack{{written.program, arguments},
                        QLatin1Char('\'') + value + QLatin1Char('\'')};
    }
    if (written.program == QLatin1String("xfconf-query")) {
        QStringList arguments = written.arguments; // ... -s value
        const QString value = arguments.takeLast();
        // The first removal took the value and this one takes "-s"; without both, xfconf-query
        // prints the property instead of setting it.
        arguments.removeLast();
        return ReadBack{{written.program, arguments}, value};
    }
    return std::nullopt;
}

class DesktopWallpaper final : public WallpaperSetter {
public:
    WallpaperOutcome setWallpaper(const QString& pictureFile) override {
        // The path is made absolute because the desktop that later reads the setting does not
        // share this program's current folder.
        return setDesktopWallpaper(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                   QFileInfo(pictureFile).absoluteFilePath());
    }
};

class SystemTools final : public DesktopTools {
public:
    bool found(const QString& program) override { return !findProgram(program).isEmpty(); }
    ToolRun run(const QString& program, const QStringList& arguments) override {
        // Long enough for a desktop that is slow to answer, short enough
        // that a tool that hangs does not hold the program's start.
        constexpr int kWaitMs = 15000;
        ToolRun run;
        QProcess process;
        // The arguments go to the tool as a list with no shell between, so spaces or quotes in a
        // file name need no escaping.
        process.start(findProgram(program), arguments);
        run.started = process.waitForStarted(kWaitMs);
        if (!run.started)
            return run;
        // The limit applies to each wait separately. A tool that runs over it is killed and waited
        // for again, so that it has ended before the QProcess is destroyed. Its exit code is not
        // taken over, nor is that of a crashed tool; only a normal end supplies one.
        if (!process.waitForFinished(kWaitMs)) {
            process.kill();
            process.waitForFinished(kWaitMs);
        } else if (process.exitStatus() == QProcess::NormalExit) {
            run.exitCode = process.exitCode();
        }
        // Trimming drops the newline that the tools print after a value; with it, the comparison
        // with the expected text would fail.
        run.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        run.errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return run;
    }
};

} // namespace

std::vector<WallpaperCommand> wallpaperCommands(const QString& desktop, const QString& pictureFile,
                                                bool (*toolFound)(const QString& program)) {
    // The desktop's own tool is preferred, and feh is the fallback for other desktops as well as
    // for a known one whose tool is missing. A tool is looked up only after its desktop has
    // matched.
    if (hasDesktop(desktop, {"GNOME", "UNITY", "CINNAMON", "BUDGIE", "PANTHEON", "X-CINNAMON"}) &&
        toolFound(QStringLiteral("gsettings")))
        return gnomeCommands(pictureFile);
    if (hasDesktop(desktop, {"XFCE"}) && toolFound(QStringLiteral("xfconf-query")))
        return xfceCommands(pictureFile);
    if (toolFound(QStringLiteral("feh")))
        return {{QStringLiteral("feh"), {QStringLiteral("--bg-scale"), pictureFile}}};
    return {};
}

WallpaperOutcome setDesktopWallpaper(const QString& desktop, const QString& pictureFile) {
    WallpaperOutcome outcome;
    const auto commands = wallpaperCommands(desktop, pictureFile, toolFound);
    if (commands.empty()) {
        outcome.report << QStringLiteral("No tool that sets the wallpaper was found: gsettings "
                                         "(GNOME and its relatives), xfconf-query (XFCE) or feh "
                                         "(any other X desktop).");
        return outcome;
    }
    DesktopTools& tools = DesktopToolsSeam::get();
    for (const WallpaperCommand& command : commands) {
        const ToolRun run = tools.run(command.program, command.arguments);
        // Commands that ran before the failing one are not undone, so the desktop may already hold
        // a new value although the outcome does not say changed.
        if (!run.succeeded()) {
            outcome.report << failureText(command, run);
            return outcome;
        }
    }
    // The list is not empty here, so back() is valid. For feh there is nothing to read back, and
    // its exit status alone decides.
    if (const std::optional<ReadBack> check = readBackOf(commands.back())) {
        const ToolRun run = tools.run(check->command.program, check->command.arguments);
        if (!run.succeeded()) {
            outcome.report << failureText(check->command, run);
            return outcome;
        }
        // An exit status of 0 shows only that the tool reported no trouble; the value read back
        // shows whether the setting took.
        if (run.output != check->expected) {
            outcome.report << QStringLiteral("%1: the desktop still reads %2, not the picture.")
                                  .arg(commandText(check->command), run.output);
            return outcome;
        }
    }
    outcome.changed = true;
    outcome.report << QStringLiteral("%1 set the wallpaper.").arg(commands.back().program);
    return outcome;
}

// The instance is made on the first call and lives until the program ends, so callers may keep the
// reference.
template <> WallpaperSetter& Seam<WallpaperSetter>::defaultInstance() {
    static DesktopWallpaper instance;
    return instance;
}

template <> DesktopTools& Seam<DesktopTools>::defaultInstance() {
    static SystemTools instance;
    return instance;
}
