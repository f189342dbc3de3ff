/*
 * Drives the catalogue window over the books, movies and music databases and compares what it
 * shows with what it stores. The fixture's forEach makes a database, adds up to two rows and hands
 * their IDs to a check, which opens the window itself and works its widgets and handlers directly.
 * Results are read from the widgets and, through stored and count, from the database. Message
 * boxes take their answers from dialogs_, and modal windows are inspected and closed by a callback
 * while the opening call is still running. HandOffRecord is shared with the window and must be
 * filled before open.
 */
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "shared/library/RichTextUndo.h"
#include "shared/pictures/frmDataPath.h"
#include "tests/programs/catalogues/CatalogueFixture.h"
#include "tests/support/ModalWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <array>
#include <map>

namespace {

class CatalogueWindow : public CatalogueFixture {
protected:
    // Each catalogue's database with the rows, then its window.
    template <class Check>
    void forEach(const RowFields& first, const RowFields& second, Check check) {
        for (const Catalogue* c : kCatalogues) {
            createDatabase(*c);
            // An empty row is not added and its ID is passed as 0, so a test with one record gives
            // {} as the second row.
            const std::int64_t a = first.empty() ? 0 : add(*c, first);
            const std::int64_t b = second.empty() ? 0 : add(*c, second);
            // The checks make the same comparisons for each catalogue, so the table's name in the
            // trace tells which one failed.
            SCOPED_TRACE(c->table);
            check(*c, a, b);
            // The window goes before the next database is made. An ASSERT that fails in the check
            // leaves only the check, so this line still runs and the next catalogue starts without
            // the old window.
            window_.reset();
        }
    }
    // Gives an empty text both for an empty field and for an ID that no record has, so a test
    // expecting "" does not by itself prove that the record exists.
    QString stored(const Catalogue& c, std::int64_t id, const char* field) {
        return column(c,
                      QStringLiteral("SELECT [%1] FROM [%2] WHERE [ID]=?")
                          .arg(QLatin1String(field), QLatin1String(c.table)),
                      {dao::Value(id)})
            .value(0);
    }
    int count(const Catalogue& c) {
        return column(c, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(c.table)))
            .value(0)
            .toInt();
    }
};

// ZOO is added before APPLES, so the order of the IDs differs from that of the titles. Opening on
// ZOO then shows that the ID was followed, and opening on APPLES that the first by title was
// taken.
TEST_F(CatalogueWindow, TheHandOffOpensANewSavedRecordOrTheNamedOneOrTheFirst) {
    forEach({{"TITLE", "ZOO"}, {"CATEGORY", "Jazz"}}, {{"TITLE", "APPLES"}, {"CATEGORY", "Jazz"}},
            [this](const Catalogue& c, std::int64_t zoo, std::int64_t) {
                const struct {
                    short startNew;
                    std::int64_t recordId;
                    const char* title;
                    int count;
                } cases[] = {{0, zoo, "ZOO", 2}, {0, 999, "APPLES", 2}, {-1, 0, "", 3}};
                // The order of the cases matters, for they share one database: 999 is no record's
                // ID and falls back to APPLES with the count still 2, while StartNew -1 stores a
                // record and makes it 3. Placed earlier, that case would upset the counts after
                // it.
                for (const auto& k : cases) {
                    // Emptied first, so that nothing of the previous case is handed to the next
                    // window.
                    HandOffRecord = {};
                    HandOffRecord.StartNew = k.startNew;
                    HandOffRecord.RecordID = k.recordId;
                    frmCatalogue& w = open(c);
                    EXPECT_EQ(w.txtTitle->text(), k.title) << k.recordId;
                    EXPECT_EQ(count(c), k.count);
                    EXPECT_FALSE(w.picDetails->isHidden());
                    if (k.startNew == 0) { // the record on view is the tree's current node
                        EXPECT_EQ(w.TreeView->nodeTag(w.TreeView->currentNode()),
                                  w.lblIDNum->text());
                    }
                    // A new record is on view with an empty title, yet its comments are already
                    // filled with a hint and the cursor waits in the title box.
                    if (k.startNew == -1) {
                        EXPECT_TRUE(w.txtComments->toPlainText().startsWith(
                            "If you have the Internet connected"));
                        EXPECT_EQ(w.focusWidget(), w.txtTitle);
                        EXPECT_TRUE(w.NewRecordAdded);
                    }
                }
                // The last case leaves StartNew at -1; without this the next window opened
                // anywhere would begin with a new record.
                HandOffRecord = {};
            });
}

// The storage number follows the tick at every click and move; Save keeps
// it only for an own copy, "N/A" for a blank one; a new title shows in the
// tree after its first save, and a later save leaves the tree's grouping.
TEST_F(CatalogueWindow, SaveKeepsTheStorageNumberOnlyForAnOwnCopyAndListsANewTitleOnce) {
    forEach({{"TITLE", "APPLES"}, {"STORAGEID", "A1"}, {"HAVECOPY", true}},
            {{"TITLE", "PEARS"}, {"HAVECOPY", false}},
            [this](const Catalogue& c, std::int64_t id, std::int64_t) {
                frmCatalogue& w = open(c);
                // APPLES has an own copy and PEARS none, so the box must show, hide and show again
                // as the records change.
                EXPECT_FALSE(w.txtStorageID->isHidden());
                w.data->MoveNext();
                EXPECT_TRUE(w.txtStorageID->isHidden());
                EXPECT_TRUE(w.lblLibrary->isHidden());
                w.data->MoveFirst();
                const struct {
                    bool own;
                    const char* typed;
                    const char* stored;
                } cases[] = {{true, "  ", "N/A"}, {true, "B7", "B7"}, {false, "B7", ""}};
                for (const auto& k : cases) {
                    // The click flips the tick and setChecked then puts it where the case wants
                    // it. In the first case the ticked box is cleared by the click and ticked
                    // again by setChecked, which sends toggled but not clicked, so the storage box
                    // has to follow that change too.
                    w.chkOwnCopy->click();
                    w.chkOwnCopy->setChecked(k.own);
                    EXPECT_EQ(w.txtStorageID->isHidden(), !k.own);
                    w.txtStorageID->setText(k.typed);
                    w.cmdUpdate_Click();
                    // Two blanks are stored as "N/A", B7 stays B7 with the tick, and the same B7
                    // is stored as an empty text without it.
                    EXPECT_EQ(stored(c, id, "STORAGEID"), k.stored) << k.typed;
                }
                // The category tree is chosen because it differs from the alphabetical one: a save
                // that refilled the tree by title would show at once.
                w.cmdCategory->click();
                const QStringList byCategory = nodes();
                w.cmdUpdate_Click(); // an old record: the tree stays
                EXPECT_EQ(nodes(), byCategory);
                w.cmdNew_Click();
                w.txtTitle->setText("MANGOES");
                w.cmdUpdate_Click();
                // The tree was by category before the new record and is alphabetical after its
                // save, with MANGOES sorted between the old titles, written as "Mangoes" and made
                // the current node.
                EXPECT_EQ(nodes(), (QStringList{"A", "Apples", "M", "Mangoes", "P", "Pears"}));
                EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Mangoes");
                EXPECT_FALSE(w.NewRecordAdded);
            });
}

TEST_F(CatalogueWindow, DeleteAskedNoOrYesRefillsTheTreeAndTheOnlyRecordLeavesNoButtons) {
    forEach({{"TITLE", "APPLES"}}, {{"TITLE", "ZOO"}},
            [this](const Catalogue& c, std::int64_t, std::int64_t) {
                // dialogs_ is kept from one catalogue to the next, so its messages are cleared for
                // the count of three below to hold for this catalogue alone.
                dialogs_.messages.clear();
                frmCatalogue& w = open(c);
                w.data->MoveLast();
                // The answers are used up in order, one for each of the three deletions: No keeps
                // both records, the first Yes removes ZOO, the second removes APPLES.
                dialogs_.answer(vbNo).answer(vbYes).answer(vbYes);
                w.cmdDelete_Click();
                EXPECT_EQ(count(c), 2);
                w.cmdDelete_Click(); // the last: the new last shows
                EXPECT_EQ(w.txtTitle->text(), "APPLES");
                EXPECT_EQ(nodes(), (QStringList{"A", "Apples"}));
                w.cmdDelete_Click(); // the only one
                EXPECT_EQ(count(c), 0);
                EXPECT_FALSE(w.cmdUpdate->isEnabled());
                EXPECT_FALSE(w.cmdDelete->isEnabled());
                // ASSERT rather than EXPECT, because the lines below index into the list.
                ASSERT_EQ(dialogs_.messages.size(), 3u);
                EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
                EXPECT_EQ(dialogs_.messages[0].title, "Question?");
                EXPECT_EQ(dialogs_.messages[0].flags, 532);
            });
}

TEST_F(CatalogueWindow, TheRatingListHoldsAnEmptyEntryAndTheCategoryListNever) {
    forEach({{"TITLE", "A"}, {"RATING", "Good"}, {"CATEGORY", "Jazz"}},
            {{"TITLE", "B"}, {"CATEGORY", ""}},
            [this](const Catalogue& c, std::int64_t, std::int64_t) {
                frmCatalogue& w = open(c);
                EXPECT_TRUE(entries(w.cboRating).contains(""));
                EXPECT_TRUE(entries(w.cboRating).contains("Good"));
                // The second record's category is an empty text, so an exact comparison shows that
                // it is left out, whereas the rating list above keeps its empty entry.
                EXPECT_EQ(entries(w.cboCategory), QStringList{"Jazz"});
                // A typed value is stored and listed after the save.
                w.cboCategory->setEditText("Folk");
                w.cmdUpdate_Click();
                EXPECT_TRUE(entries(w.cboCategory).contains("Folk"));
            });
}

TEST_F(CatalogueWindow, TitlesStoreBackQuotesTakeNoEnterAndAFruitlessSearchStays) {
    forEach({{"TITLE", "APPLES"}}, {{"TITLE", "ZOO"}},
            [this](const Catalogue& c, std::int64_t id, std::int64_t) {
                frmCatalogue& w = open(c);
                w.txtTitle->clear();
                // Typed key by key, as the apostrophe is changed to a back quote on its way into
                // the box. The Return after it must add nothing.
                QTest::keyClicks(w.txtTitle, "O'Neil");
                QTest::keyClick(w.txtTitle, Qt::Key_Return);
                EXPECT_EQ(w.txtTitle->text(), "O`Neil");
                // No title holds this text, so neither direction may move off the record or lose
                // its changed, still unsaved title.
                w.txtSearch->setText("nothing like it");
                w.cmdNext_Click();
                w.cmdPrevious_Click();
                EXPECT_EQ(w.txtTitle->text(), "O`Neil");
                w.cmdUpdate_Click();
                // The ID is that of APPLES, the first by title, which shows that the save went to
                // the record being edited and not to one the search touched.
                EXPECT_EQ(stored(c, id, "TITLE"), "O`Neil");
                EXPECT_TRUE(dialogs_.messages.empty());
            });
}

TEST_F(CatalogueWindow, UndoNeverReachesAnotherRecordsComments) {
    forEach({{"TITLE", "APPLES"}, {"COMMENTS", "first"}},
            {{"TITLE", "ZOO"}, {"COMMENTS", "second"}},
            [this](const Catalogue& c, std::int64_t, std::int64_t) {
                frmCatalogue& w = open(c);
                w.data->MoveNext();
                // Nothing was typed in the second record. If loading its comments counted as an
                // edit, undo would bring "first" into this record, and a save would store it
                // there.
                UndoRichText(&w);
                EXPECT_EQ(w.txtComments->toPlainText(), "second");
            });
}

// Each program's own picture dialog in its mode: a record's picture opens
// with Auto Search; Apply after a search that found nothing leaves the
// record without a picture (not the no-picture file).
TEST_F(CatalogueWindow, ThePictureIsChosenInTheProgramsOwnDialogAndAnEmptyChoiceLeavesNone) {
    const QString picture = folder_.file("cover.jpg");
    // A real image is written, so the path in the record names a file that exists.
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    const std::map<QString, std::pair<const char*, const char*>> dialogs = {
        {"BOOKS", {"frmBooksDataPath", "Book Picture"}},
        {"MOVIES", {"frmMovieDataPath", "Movie Picture"}},
        {"MUSIC", {"frmMusicDataPath", "Music Picture"}}};
    forEach({{"TITLE", "APPLES"}, {"FILENAME", picture}}, {},
            [&](const Catalogue& c, std::int64_t, std::int64_t) {
                frmCatalogue& w = open(c);
                const auto [name, mode] = dialogs.at(QLatin1String(c.table));
                // GetFilePath does not return until its dialog closes, so the dialog is examined
                // in the second function and the outcome on the window only after the call.
                RunClosingModal([&w] { w.GetFilePath(); },
                                [&](QWidget& window) {
                                    // The cast is unchecked: this callback fits only a call that
                                    // opens frmDataPath.
                                    auto& dialog = static_cast<frmDataPath&>(window);
                                    EXPECT_EQ(dialog.objectName(), name);
                                    EXPECT_EQ(dialog.windowTitle(), mode);
                                    EXPECT_EQ(dialog.cmdSearch->text(), "Search");
                                    EXPECT_EQ(dialog.cmdTransfer->text(), " Copy ");
                                    EXPECT_EQ(dialog.lblCurrentPath->text(), picture);
                                    EXPECT_TRUE(dialog.cmdAutoSearch->isEnabled());
                                    EXPECT_EQ(dialog.lblInfo->text(), "APPLES");
                                    // An empty selected path stands for a search without a result.
                                    // Apply must carry that emptiness over to the record in place
                                    // of cover.jpg.
                                    dialog.lblSelectedPath->clear();
                                    dialog.cmdApply_Click();
                                });
                EXPECT_EQ(w.lblPictureFile->text(), QString());
            });
}

// The page View writes shows the record's picture: the one just chosen.
TEST_F(CatalogueWindow, AChosenPictureIsTheOneTheRecordsPageShows) {
    // Both files exist, so the old path cannot be dropped merely because its picture is missing.
    const QString before = folder_.file("old.jpg"), chosen = folder_.file("new.jpg");
    for (const QString& file : {before, chosen})
        QImage(40, 30, QImage::Format_RGB32).save(file);
    forEach({{"TITLE", "APPLES"}, {"FILENAME", before}}, {},
            [&](const Catalogue& c, std::int64_t, std::int64_t) {
                frmCatalogue& w = open(c);
                RunClosingModal([&w] { w.GetFilePath(); },
                                [&](QWidget& window) {
                                    auto& dialog = static_cast<frmDataPath&>(window);
                                    dialog.lblSelectedPath->setText(chosen);
                                    dialog.cmdApply_Click();
                                });
                // The path set in the dialog must have replaced old.jpg, with which the record was
                // stored.
                EXPECT_EQ(SelectedFilePath, chosen);
            });
}

// Info shows the program's help text in its own information window, under
// the program's caption.
TEST_F(CatalogueWindow, InfoShowsTheHelpTextUnderTheProgramsOwnCaption) {
    // For each table: the help file's name, the information window's object name and its caption.
    const std::map<QString, std::array<const char*, 3>> windows = {
        {"BOOKS", {"INFOBOOKS.RTF", "frmBooksInfo", "BOOKS INFORMATION"}},
        {"MOVIES", {"INFOMOVIES.RTF", "frmMovieInfo", "MOVIES INFORMATION"}},
        {"MUSIC", {"INFOMUSIC.RTF", "frmMusicInfo", "MUSIC INFORMATION"}}};
    forEach({{"TITLE", "APPLES"}}, {}, [&](const Catalogue& c, std::int64_t, std::int64_t) {
        const auto [file, name, title] = windows.at(QLatin1String(c.table));
        QFile help(folder_.file(QLatin1String(file)));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("{\\rtf1 Help\\par}");
        // Closed before the click, so that the whole text is on disk when the information window
        // reads it.
        help.close();
        frmCatalogue& w = open(c);
        QString shown;
        RunClosingModal([&w] { w.cmdInfo->click(); },
                        [&](QWidget& window) {
                            shown = window.objectName();
                            EXPECT_EQ(window.windowTitle(), title);
                        });
        // Compared after the call, since shown stays empty if no window came up and the callback
        // never ran.
        EXPECT_EQ(shown, name);
    });
}

// The delivered books help names in bold only what the books window shows:
// its buttons, tabs, ticks and menus.
TEST_F(CatalogueWindow, TheBooksHelpTextNamesOnlyTheWindowsOwnCaptions) {
    createDatabase(kBooks);
    frmCatalogue& w = open(kBooks);
    QStringList captions;
    // Captions are trimmed, since button texts may carry padding blanks that the help text does
    // not repeat.
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>())
        captions << button->text().trimmed();
    for (int tab = 0; tab < w.TabStrip1->count(); ++tab)
        captions << w.TabStrip1->tabText(tab).trimmed();
    // The ampersand marks a menu's shortcut letter and is not seen on screen, so it is taken out
    // before comparing.
    for (const QAction* action : w.menuBar()->actions())
        captions << action->text().remove(QLatin1Char('&'));
    // The delivered file is read from the source tree, so the environment variable must be set for
    // this test; unset, the path would begin at the root and the ASSERT below would stop here.
    QFile help(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/assets/files/INFOBOOKS.RTF");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(help.readAll());
    // Takes the text of a bold group up to its first closing brace: from {\b Info} it captures
    // Info.
    const QRegularExpression bold(QStringLiteral("\\{\\\\b ([^}]*)\\}"));
    int named = 0;
    for (const QRegularExpressionMatch& term : bold.globalMatch(text)) {
        EXPECT_TRUE(captions.contains(term.captured(1))) << term.captured(1).toStdString();
        ++named;
    }
    // Without this, a help text in which the pattern finds no bold term would pass with nothing
    // checked.
    EXPECT_GT(named, 0);
}

} // namespace
