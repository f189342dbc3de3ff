#include "shared/pictures/frmThumbs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPictures = 300;
constexpr int kDistinct = 10;

// 300 photographs of 3000 x 2000 pixels: ten different gradients with
// shapes, each saved as a JPEG, copied to make up the number.
const QStringList& pictures() {
    static QTemporaryDir dir;
    static QStringList files;
    if (!files.isEmpty())
        return files;
    for (int i = 0; i < kDistinct; ++i) {
        QImage image(3000, 2000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 3000, 2000);
        gradient.setColorAt(0, QColor::fromHsv(i * 36, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 36 + 120) % 360, 180, 90));
        painter.fillRect(image.rect(), gradient);
        for (int k = 0; k < 40; ++k) {
            painter.setBrush(QColor::fromHsv((k * 47 + i * 13) % 360, 160, 200));
            painter.drawEllipse(QPoint((k * 331 + i * 97) % 3000, (k * 197 + i * 61) % 2000),
                                120 + k * 5, 90 + k * 3);
        }
        painter.end();
        image.save(dir.filePath(QStringLiteral("photo%1.jpg").arg(i)), "JPG", 90);
    }
    for (int i = 0; i < kPictures; ++i) {
        const QString file = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QFile::copy(dir.filePath(QStringLiteral("photo%1.jpg").arg(i % kDistinct)), file);
        files << file;
    }
    return files;
}

// The floor: Qt's JPEG reader alone, decoding the picture at the size its
// thumbnail shows it.
QImage decodedAtThumbnailSize(const QString& file) {
    QImageReader reader(file);
    reader.setScaledSize(reader.size().scaled(QSize(102, 82), Qt::KeepAspectRatio));
    return reader.read();
}

double secondsFor(const QStringList& files, QImage (*make)(const QString&)) {
    QElapsedTimer clock;
    clock.start();
    for (const QString& file : files)
        benchmark::DoNotOptimize(make(file));
    return clock.nsecsElapsed() / 1e9;
}

// One thread: the figure is thumbnails a second per core, and their time
// against the reader's alone, measured in the same run.
void ThumbnailsOf300Photographs(benchmark::State& state) {
    const QStringList& files = pictures();
    for (auto _ : state) {
        const double thumbnails = secondsFor(files, DrawThumbnail);
        state.PauseTiming();
        const double decoding = secondsFor(files, decodedAtThumbnailSize);
        state.counters["floor_ratio"] = thumbnails / decoding;
        std::printf("thumbnails %.0f/s, the reader's scaled decode alone %.0f/s: x%.2f\n",
                    files.size() / thumbnails, files.size() / decoding, thumbnails / decoding);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(ThumbnailsOf300Photographs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
