#include "programs/catalogues/CataloguePages.h"

#include "platform/dao/DBEngine.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/SystemUtilities.h"
#include "shared/reports/BusyPointer.h"

#include <QUrl>

#include <array>

namespace {

enum class Block {
    Classification, // value block of cboClassification
    Category,       // value block of cboCategory
    FirstList,
    SecondList,
    EndList, // "</ul>"
    Director,
    Tracks,
    Review,
};

// What differs between the three pages: their words and the order of their
// blocks after the picture, heading and title, which every page has.
struct PageKind {
    const char* fileName;
    const char* heading;
    const char* firstLabel;
    const char* secondLabel;
    std::initializer_list<Block> blocks;
};

const PageKind& pageKind(CatalogueKind kind) {
    using B = Block;
    static const std::array<PageKind, 3> kinds{{
        {"Book.HTML",
         "BOOKS",
         "AUTHOR",
         "PUBLISHER",
         {B::Category, B::FirstList, B::SecondList, B::EndList, B::Review}},
        {"Movie.HTML",
         "MOVIES",
         "STARRING",
         "PRODUCER",
         {B::Classification, B::Category, B::FirstList, B::SecondList, B::EndList, B::Director,
          B::Review}},
        {"Music.HTML",
         "MUSIC",
         "ARTIST",
         "DISTRIBUTOR",
         {B::Category, B::FirstList, B::SecondList, B::Tracks, B::EndList, B::Review}},
    }};
    return kinds[static_cast<std::size_t>(kind)];
}

const QString normalSpan = QStringLiteral("<span style='font-style: normal'>");

void appendItem(QStringList& page, const QString& item) {
    page << normalSpan + QStringLiteral(" - ") + htmlText(item) +
                QStringLiteral("</address> <address>");
}

// An item per line of the text; a final line break adds none.
void appendItems(QStringList& page, const QString& text) {
    QStringList pieces = QString(text)
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             .split(QLatin1Char('\n'));
    if (pieces.last().isEmpty())
        pieces.removeLast();
    for (const QString& piece : pieces)
        appendItem(page, piece);
}

void appendHeading(QStringList& page, const char* heading) {
    appendHtmlPageTitle(page, QLatin1String(heading));
    page << QStringLiteral("<p>");
}

void appendTitle(QStringList& page, const QString& title) {
    page << QStringLiteral("<address><b>");
    appendHtmlHeadedValue(page, QStringLiteral("TITLE"), QStringLiteral("TITLE"), title);
    page << QStringLiteral("</b>") << QStringLiteral("<address>")
         << QStringLiteral("<font face=Arial size='2' >") << QStringLiteral("<b></address>")
         << QStringLiteral("&nbsp;</address>");
}

// A blank box gives neither its label nor its value, only the spacing.
void appendValue(QStringList& page, const char* label, const QString& value) {
    if (!value.trimmed().isEmpty())
        page << normalSpan + QLatin1String(label) + QStringLiteral("</span></address>")
             << QStringLiteral("</font>") << QStringLiteral("</b>")
             << QStringLiteral("<font face=Arial size='2' >") << QStringLiteral("<address>")
             << normalSpan + htmlText(value) + QStringLiteral("  </span> </address>")
             << QStringLiteral("<b>") << QStringLiteral("<address>");
    page << QStringLiteral("&nbsp;</address>") << QStringLiteral("<address>");
}

void appendFirstList(QStringList& page, const char* label, const QString& text) {
    appendHtmlLabel(page, QLatin1String(label));
    appendItems(page, text);
}

void appendSecondList(QStringList& page, const char* label, const QString& text) {
    page << QStringLiteral("&nbsp;</address>") << QStringLiteral("</address>");
    appendHtmlBoldHeading(page, QLatin1String(label));
    appendItems(page, text);
}

void appendDirector(QStringList& page, const QString& text) {
    appendHtmlSectionHeading(page, QStringLiteral("DIRECTOR"));
    appendItems(page, text);
    page << QStringLiteral("</ul>");
}

void appendTracks(QStringList& page, const QStringList& tracks) {
    page << QStringLiteral("</address>") << QStringLiteral("&nbsp;</address>");
    appendHtmlBoldHeading(page, QStringLiteral("TRACKS"));
    for (const QString& track : tracks)
        appendItem(page, track);
}

void appendReview(QStringList& page, const QString& comments) {
    page << QStringLiteral("</b>") << QStringLiteral("<address>")
         << QStringLiteral("<font face=Arial size='2' >") << QStringLiteral("<b></address>");
    appendHtmlLabel(page, QStringLiteral("REVIEW"));
    appendHtmlTextLines(page, comments);
}

} // namespace

QStringList CataloguePageLines(const CataloguePageRequest& request) {
    const PageKind& kind = pageKind(request.kind);
    QStringList page{QStringLiteral("<p>")};
    const QString picture =
        htmlRecordPictureLine(request.pictureFile, static_cast<short>(request.pictureWidth),
                              static_cast<short>(request.pictureHeight), false);
    if (!picture.isEmpty())
        page << picture;
    appendHeading(page, kind.heading);
    appendTitle(page, request.title);
    for (const Block block : kind.blocks) {
        switch (block) {
        case Block::Classification:
            appendValue(page, "CLASSIFICATION", request.classification);
            break;
        case Block::Category:
            appendValue(page, "CATEGORY", request.category);
            break;
        case Block::FirstList:
            appendFirstList(page, kind.firstLabel, request.firstList);
            break;
        case Block::SecondList:
            appendSecondList(page, kind.secondLabel, request.secondList);
            break;
        case Block::EndList:
            page << QStringLiteral("</ul>");
            break;
        case Block::Director:
            appendDirector(page, request.director);
            break;
        case Block::Tracks:
            appendTracks(page, request.tracks);
            break;
        case Block::Review:
            appendReview(page, request.comments);
            break;
        }
    }
    return page;
}

QStringList CatalogueTrackTexts(const QString& musicDatabasePath, int recordId) {
    QStringList tracks;
    dao::Database db = dao::DBEngine::OpenDatabase(musicDatabasePath);
    for (dao::Recordset rs =
             db.OpenRecordset(QStringLiteral("SELECT [TRACK] FROM [Tracks] WHERE [ID]=?;"),
                              dao::dbOpenSnapshot, dao::Params{recordId});
         !rs.isEOF(); rs.MoveNext())
        tracks << rs[0].toString();
    return tracks;
}

void ShowCataloguePage(const CataloguePageRequest& request, const QString& windowTitle) {
    WriteAndShowHtmlPage(
        [&] {
            // The hourglass while the page is written, also when it cannot be.
            struct BusyWhileWriting {
                BusyWhileWriting() { ShowBusyPointer(); }
                ~BusyWhileWriting() { RestoreNormalPointer(); }
            } busy;
            return writeHtmlPage(QLatin1String(pageKind(request.kind).fileName),
                                 CataloguePageLines(request));
        },
        windowTitle);
}

void OpenCatalogueWebPage(CatalogueKind kind) {
    QString address = QLatin1String(MakerWebAddress);
    if (kind == CatalogueKind::Movies)
        address += QStringLiteral("films/");
    OpenWebAddress(QUrl(address));
}
