#pragma once

// Test doubles for the seams of platform/forms and platform/services: each
// answers from a script and records what it was asked.

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/Wallpaper.h"
#include "platform/vb/Clock.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

struct RecordedMessage {
    QString prompt;
    int flags = 0;
    QString title;
};

// Answers message boxes in order (vbOK when the script runs dry) and input
// boxes likewise (cancel when it runs dry).
class ScriptedDialogs final : public DialogService {
public:
    ScriptedDialogs() : override_(*this) {}

    ScriptedDialogs& answer(int result) {
        answers_.push_back(result);
        return *this;
    }
    ScriptedDialogs& input(std::optional<QString> text) {
        inputs_.push_back(std::move(text));
        return *this;
    }

    int messageBox(const QString& prompt, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;

    std::vector<RecordedMessage> messages;
    std::vector<RecordedMessage> inputPrompts;

private:
    DialogSeam::Override override_;
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
};

// Colour and font dialogs that cancel unless given an answer.
class ScriptedCommonDialogs final : public CommonDialogService {
public:
    ScriptedCommonDialogs() : override_(*this) {}
    std::optional<FontChoice> chooseFont(const FontChoice&, int flags,
                                         const QString& title) override {
        fontFlags = flags;
        fontTitle = title;
        return font;
    }
    std::optional<long> chooseColor(long) override { return colour; }
    std::optional<FontChoice> font;
    std::optional<long> colour;
    int fontFlags = 0; // what the last font dialog was given
    QString fontTitle;

private:
    CommonDialogSeam::Override override_;
};

// An open-file dialog that answers the same each time (nullopt: cancelled)
// and records what it was asked.
class ScriptedFileDialog final : public FileDialogService {
public:
    ScriptedFileDialog() : override_(*this) {}
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<QString> answer;
    std::vector<OpenFileRequest> requests;

private:
    FileDialogSeam::Override override_;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at) : now_(std::move(at)), override_(*this) {}
    QDateTime now() const override { return now_; }
    void set(QDateTime at) { now_ = std::move(at); }

private:
    QDateTime now_;
    ClockSeam::Override override_;
};

struct StartedProgram {
    QString program;
    QStringList arguments;
};

class RecordingLauncher final : public Launcher {
public:
    RecordingLauncher() : override_(*this) {}
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return openSucceeds;
    }
    bool runOpener(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }

    bool startSucceeds = true;
    bool openSucceeds = true;
    std::vector<StartedProgram> started;
    std::vector<QUrl> opened;

private:
    LauncherSeam::Override override_;
};

// Records the pictures handed to the desktop as its wallpaper.
class RecordingWallpaper final : public WallpaperSetter {
public:
    RecordingWallpaper() : override_(*this) {}
    WallpaperOutcome setWallpaper(const QString& pictureFile) override {
        set << pictureFile;
        return {succeeds, {succeeds ? QStringLiteral("set") : QStringLiteral("refused")}};
    }

    bool succeeds = true;
    QStringList set;

private:
    WallpaperSeam::Override override_;
};

// The desktop's tools, scripted: every tool is found unless named missing;
// a run answers what `answer` gives (success with no output by default) and
// is recorded.
class ScriptedDesktopTools final : public DesktopTools {
public:
    ScriptedDesktopTools() : override_(*this) {}
    bool found(const QString& program) override { return !missing.contains(program); }
    ToolRun run(const QString& program, const QStringList& arguments) override {
        runs.push_back({program, arguments});
        return answer ? answer(program, arguments) : ToolRun{true, 0, {}, {}};
    }

    QStringList missing;
    std::function<ToolRun(const QString&, const QStringList&)> answer;
    std::vector<StartedProgram> runs;

private:
    DesktopToolsSeam::Override override_;
};

// A fresh program folder for one test, removed afterwards.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // A program of that name in the folder that does nothing; false when it
    // could not be written.
    bool addProgram(const QString& name) const;

private:
    QTemporaryDir dir_;
};
