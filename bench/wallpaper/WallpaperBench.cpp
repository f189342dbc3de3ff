/*
 * Times the wallpaper window and the rotation of the desktop picture against generated files. The
 * benchmarks draw on one temporary program folder, filled on first use, and all of them write the
 * wallpaper list before the code under test can read it, since that list outlives a single
 * benchmark. Substitutes answer the message boxes and accept the pictures, so the clicks and the
 * rotation run without a user.
 */
#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Wallpaper.h"
#include "programs/wallpaper/frmWallpaper.h"
#include "shared/library/RotateWallpaper.h"
#include "shared/library/Settings.h"
#include "shared/library/WallpaperList.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The user answers Yes; the desktop takes every picture.
class Yes final : public DialogService {
public:
    int messageBox(const QString&, int, const QString&) override { return vbYes; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};
class Desktop final : public WallpaperSetter {
public:
    // Ignores the path and changes nothing on the machine, so the rotation is timed without the
    // cost of a real desktop change.
    WallpaperOutcome setWallpaper(const QString&) override { return {true, {}}; }
};

// A program folder with a small picture copied under many names and two
// photographs of 4000 x 3000 pixels.
class Pictures {
public:
    Pictures() {
        setProgramFolder(dir_.path());
        QDir(dir_.path()).mkdir("many");
        QImage small(320, 240, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        small.save(file("small.jpg"));
        // Numbers are padded to four digits, so 7 becomes p0007.jpg and the order by name is the
        // order by number. many() builds its paths with the same pattern, and the two must stay
        // alike.
        for (int i = 0; i < 2000; ++i)
            QFile::copy(file("small.jpg"), file(QString("many/p%1.jpg").arg(i, 4, 10, QChar('0'))));
        QDir(dir_.path()).mkdir("photos");
        for (int i = 0; i < 2; ++i) {
            QImage photo(4000, 3000, QImage::Format_RGB32);
            QPainter painter(&photo);
            QLinearGradient gradient(0, 0, 4000, 3000);
            // The hues run from 0 to 120 for the first photograph and from 90 to 210 for the
            // second, within the 0 to 359 that fromHsv accepts.
            gradient.setColorAt(0, QColor::fromHsv(i * 90, 200, 230));
            gradient.setColorAt(1, QColor::fromHsv(i * 90 + 120, 180, 90));
            painter.fillRect(photo.rect(), gradient);
            for (int k = 0; k < 40; ++k)
                painter.drawEllipse(QPoint((k * 331) % 4000, (k * 197) % 3000), 150 + k, 100 + k);
            // Painting ends here so that the image is complete before it is saved.
            painter.end();
            photo.save(file(QString("photos/photo%1.jpg").arg(i)), "JPG", 90);
        }
    }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QStringList many(int count) const {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << file(QString("many/p%1.jpg").arg(i, 4, 10, QChar('0')));
        return entries;
    }

private:
    QTemporaryDir dir_;
};

// The folder is built by the first call and kept until the program exits, so the cost of writing
// the pictures is paid once.
const Pictures& pictures() {
    static Pictures instance;
    return instance;
}

void ListOf2000EntriesLoads(benchmark::State& state) {
    WriteWallpaperList(WallpaperListPath(), pictures().many(2000));
    frmWallpaper window;
    window.Form_Load();
    for (auto _ : state)
        window.LoadWallpaperList();
    // Read after the last pass, the count shows whether repeated loads still leave 2000 entries or
    // pile up.
    state.counters["entries"] = window.lstAuto->count();
}
BENCHMARK(ListOf2000EntriesLoads)->Unit(benchmark::kMillisecond)->UseRealTime();

void SelectAllOf1000Files(benchmark::State& state) {
    Yes yes;
    DialogSeam::Override answers(yes);
    WriteWallpaperList(WallpaperListPath(), {});
    frmWallpaper window;
    window.Form_Load();
    window.Dir1_Change(pictures().file("many"));
    // Half the folder's files, so 1000 are added.
    const QStringList listed = pictures().many(2000).mid(0, 1000);
    // The list is put back to the same 1000 entries with the clock stopped; otherwise a later pass
    // would start from what the previous click left.
    for (auto _ : state) {
        state.PauseTiming();
        window.lstAuto->clear();
        window.lstAuto->addItems(listed);
        state.ResumeTiming();
        window.cmdAll_Click();
    }
    state.counters["entries"] = window.lstAuto->count();
}
BENCHMARK(SelectAllOf1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void PreviewOf12MegapixelJpegAfterItsClick(benchmark::State& state) {
    WriteWallpaperList(WallpaperListPath(), {});
    frmWallpaper window;
    window.Form_Load();
    window.Dir1_Change(pictures().file("photos"));
    int row = 0;
    for (auto _ : state) {
        // The row goes 1, 0, 1 and so on, because selecting the row that is already current
        // signals no change and would load no picture.
        row = 1 - row;
        window.File1->setCurrentRow(row);
    }
}
BENCHMARK(PreviewOf12MegapixelJpegAfterItsClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void RotationOver2000EntriesOneExisting(benchmark::State& state) {
    Desktop desktop;
    WallpaperSeam::Override taken(desktop);
    QStringList entries;
    for (int i = 0; i < 2000; ++i)
        entries << pictures().file(QString("gone/p%1.jpg").arg(i));
    // Nothing creates the folder "gone", so the other 1999 entries name missing files and only the
    // one at index 1234 can be shown.
    entries[1234] = pictures().file("small.jpg");
    WriteWallpaperList(WallpaperListPath(), entries);
    const QString settings = programFile("ZQM.ini");
    QString on = "TRUE", daily = "Daily";
    WriteIniValue(settings, "Settings", "Wallpaper", on);
    WriteIniValue(settings, "Settings", "WallpaperPeriod", daily);
    QLabel picHidden;
    for (auto _ : state) {
        state.PauseTiming();
        // The stored date goes back to 1900 before each pass, outside the timing, so that every
        // pass meets a daily change long overdue.
        QString due = "01/01/1900";
        WriteIniValue(settings, "Settings", "WallpaperDate", due);
        state.ResumeTiming();
        RotateWallpaper(picHidden);
    }
}
BENCHMARK(RotationOver2000EntriesOneExisting)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window shown idle for a second, its folder tree on a folder, while
// another program writes and removes a file in that folder, beside it and
// above it every 20 ms; the CPU is the whole process's, the tree's loading
// thread with it, each run being a second.
void IdleSecondWithFilesChangingAround(benchmark::State& state) {
    WriteWallpaperList(WallpaperListPath(), {});
    QTemporaryDir around;
    QDir(around.path()).mkpath("shown");
    QDir(around.path()).mkpath("beside");
    // The working directory belongs to the whole process, so it is kept here and restored before
    // the temporary folder is removed.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(around.filePath("shown"));
    frmWallpaper window;
    window.Form_Load();
    window.show();
    // Runs a real event loop for the given time, so the window's timers and notifications are
    // handled as they would be; a plain sleep would hold them back.
    const auto idle = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(1000); // the tree loaded
    QProcess writer;
    writer.setWorkingDirectory(around.path());
    // Each round creates and removes a file in three folders, six changes, then sleeps 20 ms: at
    // most 50 rounds, or 300 changes, a second.
    writer.start("sh", {"-c", "while :; do for d in . shown beside; do : > $d/x.tmp; rm $d/x.tmp; "
                              "done; sleep 0.02; done"});
    writer.waitForStarted();
    for (auto _ : state)
        idle(1000);
    // The shell loop never ends by itself; waiting for its end keeps it from writing while the
    // folder is being removed.
    writer.kill();
    writer.waitForFinished();
    window.close();
    QDir::setCurrent(previous);
}
// The elapsed time is about 1000 ms by construction, so the processor time is the figure to read.
BENCHMARK(IdleSecondWithFilesChangingAround)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(5);

} // namespace
