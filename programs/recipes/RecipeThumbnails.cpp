/*
 * Makes small bitmaps of the recipes' pictures and records their paths. MakeRecipeThumbnails works
 * in two phases: it first goes through the rows and writes the image files, collecting ID and
 * path, then updates the rows in one transaction. LoadThumbnail decodes a picture to the size
 * given by ThumbnailSize, while getTargetFileName and upToDate decide where the file goes and
 * whether the work can be skipped.
 */
#include "programs/recipes/RecipeThumbnails.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {

constexpr int kThumbnailSide = 100;

QString thumbnailFolder() {
    return programFile(QStringLiteral("Thumbnails/Recipes"));
}

// A kept thumbnail: named for this row and made after its picture changed.
bool upToDate(const QString& thumbnail, const QString& target, const QString& picture) {
    // All three conditions must hold: the row already names this very file, the file exists, and
    // it is no older than the picture. Equal times count as up to date.
    const QFileInfo made(target);
    return thumbnail == target && made.isFile() &&
           made.lastModified() >= QFileInfo(picture).lastModified();
}

} // namespace

QSize ThumbnailSize(const QSize& picture) {
    if (picture.isEmpty())
        return {};
    const double ratio = double(picture.width()) / picture.height();
    // 600 by 800 gives a ratio of 0.75 and so 75 by 100; 800 by 600 gives 100 by 75. A square
    // takes the second branch and becomes 100 by 100. Smaller pictures are enlarged by the same
    // rule.
    if (picture.width() < picture.height())
        return {int(vb::CLng(ratio * kThumbnailSide)), kThumbnailSide};
    return {kThumbnailSide, int(vb::CLng(kThumbnailSide / ratio))};
}

QString getTargetFileName(int recipeId, const QString& picturePath) {
    // Either slash ends a folder name. For recipe 12, "C:\Pics\apple.pie.jpg" becomes
    // "T12_apple.pie.bmp", and a name without a dot, "pie", becomes "T12_pie.bmp".
    QString name = picturePath.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    name = dot < 0 ? name + u'.' : name.left(dot + 1);
    // The ID is filled in before the name is appended, so a "%1" in a picture's name stays as it
    // is.
    return thumbnailFolder() + QStringLiteral("/T%1_").arg(recipeId) + name + QStringLiteral("bmp");
}

QImage LoadThumbnail(const QString& picturePath) {
    PictureReader reader(picturePath);
    reader.setAutoTransform(true);
    const QSize size = ThumbnailSize(reader.size());
    // Catches a picture whose size cannot be read and one so narrow that its shorter side rounds
    // to 0, such as 1 by 1000.
    if (size.isEmpty())
        throw VbError(5, QStringLiteral("Cannot load file"));
    // A palette picture is made smaller in full colour: in its own palette
    // the blends of a smaller picture could only be dithered.
    const QImage::Format format = reader.imageFormat();
    const bool palette = format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
                         format == QImage::Format_Indexed8;
    if (!palette)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        throw VbError(5, QStringLiteral("Cannot load file"));
    // The size is already in proportion, so the aspect ratio need not be kept a second time here.
    if (palette)
        image = image.convertToFormat(QImage::Format_RGB32)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void MakeRecipeThumbnails(const QString& databasePath) {
    QDir().mkpath(thumbnailFolder());
    const dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
    std::vector<std::pair<std::int64_t, QString>> made;
    {
        // The inner block ends the recordset's life before the updates begin.
        dao::Recordset rows =
            db.OpenRecordset(QStringLiteral("Select [ID],[FILENAME],[THUMBNAIL] from [RECIPE];"),
                             dao::dbOpenSnapshot);
        for (; !rows.isEOF(); rows.MoveNext()) {
            const QString picture = rows["FILENAME"].toString();
            if (picture.trimmed().isEmpty() || !QFileInfo(picture).isFile())
                continue;
            const std::int64_t id = rows["ID"].toLong();
            const QString target = getTargetFileName(int(id), picture);
            if (upToDate(rows["THUMBNAIL"].toString(), target, picture))
                continue;
            // Only the picture work is guarded, so one bad picture does not stop the run, while an
            // error in reading the rows still reaches the caller.
            try {
                const QImage thumbnail = LoadThumbnail(picture);
                if (!WritePictureFile(target, thumbnail, "BMP"))
                    made.emplace_back(id, target);
            } catch (const VbError&) {
                // Undecodable: the row keeps the thumbnail it had.
            }
            // Lets the window respond during a long run; event handlers can therefore run here,
            // between two rows.
            QCoreApplication::processEvents();
        }
    }
    if (made.empty())
        return;
    db.BeginTrans();
    // If this fails, the new files remain but the rows keep their old paths; a row that does not
    // name its new file fails upToDate and is done again on the next run.
    try {
        for (const auto& [id, target] : made)
            db.Execute(QStringLiteral("UPDATE [RECIPE] SET [THUMBNAIL]=? WHERE [ID]=?"),
                       {dao::Value(target), dao::Value(id)});
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
