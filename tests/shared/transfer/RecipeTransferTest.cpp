/*
 * Takes recipes from a database through export to a pair of text files and back through import,
 * checking exact bytes, stored fields and messages. RecipesFromDatabase or RecipesFromFile turns a
 * source into preview rows. Their ticks decide which recipes ExportRecipeFiles writes or
 * ImportRecipeFiles stores, and an import changes those ticks where the user declines. The two
 * files belong together: RECIPESA.TXT holds the recipes, RECIPESB.TXT their ingredient lines,
 * joined by the ID. So a round trip must export first, then read the rows from the first file,
 * then import with the bytes of the second. The last tests drive the same path through the window,
 * with prepared dialog answers.
 */
#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/richtext/Rtf.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/FileSizeLimit.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>

#include <cerrno>

namespace {

// One RECIPE record to insert. The text in full goes to FULLRECIPE_NOFORMAT, and FULLRECIPE is not
// filled. The plain pointers are read during the insert, so their text must live until addRecipes
// returns.
struct Recipe {
    int id;
    const char* category;
    QString title;
    const char* source;
    QString method;
    QString full;
    QString notes; // a null text stays Null
};

// The id is that of the recipe the line belongs to, not a key of the line itself, so several lines
// may share it.
struct Line {
    int id;
    const char* amount;
    const char* measure;
    const char* ingredient;
    QString other;
};

class RecipeTransfer : public TransferFixture {
protected:
    // ASSERT macros need a void function and cannot stand in a constructor, so a database that
    // cannot be created is recorded as a failure and the test still runs on.
    RecipeTransfer() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), RecipeDBPath));
    }

    // The texts are bound as parameters, so quotes and apostrophes need no escaping in the SQL.
    // Notes given as {} are stored as Null while "" is stored as an empty text, which lets a test
    // cover both.
    static void addRecipes(const QString& path, std::initializer_list<Recipe> recipes) {
        for (const Recipe& r : recipes)
            execute(path,
                    "INSERT INTO [RECIPE] ([ID],[CATEGORY],[TITLE],[SOURCE],[METHOD],"
                    "[FULLRECIPE_NOFORMAT],[NOTES]) VALUES (?,?,?,?,?,?,?)",
                    {r.id, QString(r.category), r.title, QString(r.source), r.method, r.full,
                     r.notes.isNull() ? dao::Value() : dao::Value(r.notes)});
    }

    static void addLines(const QString& path, std::initializer_list<Line> lines) {
        for (const Line& l : lines)
            execute(path,
                    "INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],[INGREDIENT],[OTHER]) "
                    "VALUES (?,?,?,?,?)",
                    {l.id, QString(l.amount), QString(l.measure), QString(l.ingredient), l.other});
    }

    // Five listed recipes (rows: Grandma, Lemon, Big, Leek, Pea) and two
    // without a title.
    void addFixtureRecipes() {
        // The ID 40000 lies above 32767, the limit of a signed 16-bit number. It is also listed
        // before 14, so the preview is not in order of ID alone. The titles of 16 and 17, one of
        // blanks and one empty, are the two that must not be listed.
        addRecipes(RecipeDBPath,
                   {{12, "Cakes", "Grandma's Sponge", "Mum's book",
                     "Beat the eggs, sugar.\r\nFold in flour, gently.\r\nBake in a 9\" pan",
                     "Sponge, whole", QString::fromUtf8(" Don't peek: café €3")},
                    {13, "Cakes", "Lemon Drizzle", "", "Mix", "", ""},
                    {40000, "Cakes", "The \"Big\" Cake", "", "", {}, ""},
                    {14, "Soups", "Leek", "", "Boil", "", ""},
                    {15, "Soups", "Pea", "Aunt's", "Simmer", "", {}},
                    {16, "Soups", "   ", "", "Blank title", "", ""},
                    {17, "Soups", "", "", "No title", "", ""}});
        addLines(RecipeDBPath, {{12, "2", "cups", "flour", "sifted \"fine\""},
                                {13, "1", "", "lemon", ""},
                                {12, "1", "", "baker's egg", ""},
                                {14, "3", "", "leeks", ""},
                                {15, "500", "g", "peas", "frozen"}});
    }

    // The source is the fixture's own database and the targets have fixed names, so a second call
    // replaces the pair written by the first.
    TransferResult exportRows(const std::vector<PreviewRow>& rows) {
        return ExportRecipeFiles(RecipeDBPath, folder.file("RECIPESA.TXT"),
                                 folder.file("RECIPESB.TXT"), rows);
    }

    // A second, empty recipes database in a folder of its own.
    QString otherRecipeDatabase() {
        // The folder must exist before the database file can be created in it. A folder of its own
        // lets the file keep the name RECIPE.MDB beside the fixture's database.
        QDir(folder.path()).mkpath("other");
        const QString path = folder.file("other/RECIPE.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), path));
        return path;
    }

    // Imports the written files, answering the questions in turn.
    RecipeImportResult importInto(const QString& path, std::vector<PreviewRow>& rows,
                                  std::vector<int> answers = {}) {
        // Only the questions of the latest import are kept, so a test that imports several times
        // can check the number for each run. The recipes come from the caller's rows, already read
        // from RECIPESA.TXT; just the ingredient file is read here. The rows are passed by
        // reference because the import unticks declined ones.
        questions.clear();
        return ImportRecipeFiles(path, fileBytes("RECIPESB.TXT"), rows,
                                 [&](const QString& question) {
                                     questions << question;
                                     // Answers are used up from the front: with {vbNo, vbYes} the
                                     // first duplicate is declined and the second overwritten.
                                     // Once they run out the answer is vbNo, so an unexpected
                                     // question overwrites nothing but still shows up in the list.
                                     const int answer = answers.empty() ? vbNo : answers.front();
                                     if (!answers.empty())
                                         answers.erase(answers.begin());
                                     return answer;
                                 },
                                 {});
    }

    // Reads the first record only, one text for each selected column. Without a record the list is
    // empty, and value(0) on it gives an empty string instead of failing.
    static QStringList row(const QString& path, const QString& sql) {
        QStringList values;
        dao::Database db = open(path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
        for (int i = 0; !rs.isEOF() && i < rs.FieldCount(); ++i)
            values << rs[i].toString();
        return values;
    }

    // Filled by the callback in importInto and kept after it returns, so that the wording and
    // number of the prompts can be checked.
    QStringList questions;
};

// The header counts as record 1, which is why damage in the first recipe is reported as record 2.
const QByteArray recipeHeader = "\"CATEGORY\",\"TITLE\",\"SOURCE\",\"METHOD\",\"FULL\",\"NOTES\","
                                "\"ID\"\r\n";
const QByteArray ingredientHeader = "\"ID\",\"AMOUNT\",\"MEASURE\",\"INGREDIENT\",\"OTHER\"\r\n";

// Follows the same texts through both conversions, as the preview and the file treat them
// differently.
TEST_F(RecipeTransfer, ListsTitledRecipesAndWritesTheTickedOnesExactly) {
    addFixtureRecipes();
    const TransferPreview preview = RecipesFromDatabase(RecipeDBPath);
    ASSERT_EQ(preview.rows.size(), 5u);
    // In the preview the apostrophes of title and source are already back-quotes, while the method
    // keeps its inch sign and the notes keep their apostrophe. The leading blank of the notes is
    // trimmed for display.
    EXPECT_EQ(preview.rows[0].cells,
              QStringList({"Cakes", "Grandma`s Sponge", "Mum`s book",
                           "Beat the eggs, sugar.\r\nFold in flour, gently.\r\nBake in a 9\" pan",
                           "Sponge, whole", QString::fromUtf8("Don't peek: café €3"), "12"}));
    EXPECT_EQ(preview.rows[2].cells.value(1), "The \"Big\" Cake");
    EXPECT_EQ(preview.rows[4].cells.value(1), "Pea");

    // The numbers given to ticked count from 1, unlike the index into preview.rows: 1, 3 and 5 are
    // Grandma, Big and Pea.
    const TransferResult result = exportRows(ticked(preview.rows, {1, 3, 5}));
    EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
    EXPECT_EQ(result.count, 3);
    // In the file apostrophes become back-quotes, and a double quote is doubled in the title but
    // becomes "inch" in the method, so 9" is written 9inch. An empty or Null method, full text or
    // note is written as "-", while an empty source stays empty. The text is in code page 1252,
    // where é is E9 and € is 80. The literal is split before the 3 because a hex escape would
    // otherwise take that digit in as well.
    EXPECT_EQ(fileBytes("RECIPESA.TXT"),
              recipeHeader +
                  "\"Cakes\",\"Grandma`s Sponge\",\"Mum`s book\",\"Beat the eggs, sugar.\r\n"
                  "Fold in flour, gently.\r\nBake in a 9inch pan\",\"Sponge, whole\","
                  "\" Don`t peek: caf\xe9 \x80"
                  "3\",12\r\n"
                  "\"Cakes\",\"The \"\"Big\"\" Cake\",\"\",\"-\",\"-\",\"-\",40000\r\n"
                  "\"Soups\",\"Pea\",\"Aunt`s\",\"Simmer\",\"-\",\"-\",15\r\n");
    // Here the ID is quoted, unlike in the recipe file. The lines of recipes 13 and 14 are absent
    // because those were not ticked. Quotes become "inch" even when they do not follow a number,
    // so "fine" turns into inchfineinch.
    EXPECT_EQ(fileBytes("RECIPESB.TXT"), ingredientHeader +
                                             "\"12\",\"2\",\"cups\",\"flour\",\"sifted "
                                             "inchfineinch\"\r\n"
                                             "\"12\",\"1\",\"\",\"baker`s egg\",\"\"\r\n"
                                             "\"15\",\"500\",\"g\",\"peas\",\"frozen\"\r\n");
}

// The window keeps the method and notes as rich text; the preview showed
// the raw {\rtf1... in their cells.
TEST_F(RecipeTransfer, ThePreviewShowsTheTextOfARichMethodAndNotesWhileTheFileCarriesThemAsStored) {
    // The method has a font table and bold marks, so the expected cell proves that control words
    // are dropped, not just the outer braces. The closing paragraph mark leaves no line break
    // behind.
    const QString method = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Whisk \\b hard\\b0 .\\par}";
    const QString notes = "{\\rtf1\\ansi Serve cold\\par}";
    addRecipes(RecipeDBPath, {{21, "Cakes", "Mousse", "", method, "", notes}});
    const TransferPreview preview = RecipesFromDatabase(RecipeDBPath);
    ASSERT_EQ(preview.rows.size(), 1u);
    EXPECT_EQ(preview.rows[0].cells.value(3), "Whisk hard.");
    EXPECT_EQ(preview.rows[0].cells.value(5), "Serve cold");
    // The rows go in just as the preview returned them, which works because rows read from a
    // database start out ticked.
    ASSERT_TRUE(exportRows(preview.rows).succeeded());
    EXPECT_TRUE(fileBytes("RECIPESA.TXT").contains("\"{\\rtf1\\ansi{\\fonttbl"));
}

TEST_F(RecipeTransfer, EmptyUntickedAndDeletedRecipesWriteWhatIsLeft) {
    addFixtureRecipes();
    const std::vector<PreviewRow> rows = RecipesFromDatabase(RecipeDBPath).rows;

    writeFile("RECIPESB.TXT", "old");
    // An empty list and a list with nothing ticked differ. Without any row the old ingredient file
    // is removed and just the recipe header is written; with rows but no tick both files are
    // written with their headers.
    EXPECT_EQ(exportRows({}).count, 0);
    EXPECT_EQ(fileBytes("RECIPESA.TXT"), recipeHeader);
    EXPECT_EQ(fileBytes("RECIPESB.TXT"), "<missing>");

    EXPECT_EQ(exportRows(ticked(rows, {})).count, 0);
    EXPECT_EQ(fileBytes("RECIPESA.TXT"), recipeHeader);
    EXPECT_EQ(fileBytes("RECIPESB.TXT"), ingredientHeader);

    // The recipe disappears after the preview was taken. Its row still supplies category, title,
    // source and ID, but the long texts are looked up in the database at export, so they come out
    // as "-" although the cells still hold them.
    execute(RecipeDBPath, "DELETE FROM [RECIPE] WHERE [ID]=12");
    execute(RecipeDBPath, "DELETE FROM [INGREDIENTS] WHERE [ID]=12");
    EXPECT_EQ(exportRows(ticked(rows, {1})).count, 1);
    EXPECT_EQ(fileBytes("RECIPESA.TXT"),
              recipeHeader +
                  "\"Cakes\",\"Grandma`s Sponge\",\"Mum`s book\",\"-\",\"-\",\"-\",12\r\n");
    EXPECT_EQ(fileBytes("RECIPESB.TXT"), ingredientHeader);
}

TEST_F(RecipeTransfer, AFailedExportLeavesTheEarlierFilesAsTheyWere) {
    addFixtureRecipes();
    const std::vector<PreviewRow> rows = RecipesFromDatabase(RecipeDBPath).rows;
    writeFile("RECIPESA.TXT", "earlier A");
    writeFile("RECIPESB.TXT", "earlier B");
    // A folder in the place of the second file makes that write fail, whatever rights the user
    // running the test has.
    QDir(folder.path()).mkpath("RECIPESB.TXT.dir");
    // The ingredient file cannot be written where a folder stands.
    const TransferResult result = ExportRecipeFiles(RecipeDBPath, folder.file("RECIPESA.TXT"),
                                                    folder.file("RECIPESB.TXT.dir"), rows);
    EXPECT_FALSE(result.succeeded());
    EXPECT_TRUE(result.failure.contains("RECIPESB.TXT.dir")) << qPrintable(result.failure);
    EXPECT_EQ(fileBytes("RECIPESA.TXT"), "earlier A");
    EXPECT_EQ(fileBytes("RECIPESB.TXT"), "earlier B");

    // The rows were read beforehand, so the export gets valid rows and fails on the source
    // database, and that must not touch the files either.
    QFile::remove(RecipeDBPath);
    writeFile("RECIPE.MDB", "not a database");
    EXPECT_FALSE(exportRows(rows).succeeded());
    EXPECT_EQ(fileBytes("RECIPESA.TXT"), "earlier A");
}

// The pair is read back as one: a refused sync or rename of either file
// keeps both earlier files, and nothing is counted as exported.
TEST_F(RecipeTransfer, ARefusedSyncOrRenameKeepsBothEarlierFiles) {
    addFixtureRecipes();
    const std::vector<PreviewRow> rows = RecipesFromDatabase(RecipeDBPath).rows;
    // Each case names the step that is refused, the file it is refused for, and the system's text
    // for the error number, which must end the message.
    struct Case {
        FailingCommit::Call call;
        const char* file;
        int error;
        const char* reason;
    };
    for (const Case& c :
         {Case{FailingCommit::Call::Sync, "RECIPESA.TXT", EIO, "Input/output error"},
          Case{FailingCommit::Call::Rename, "RECIPESB.TXT", EACCES, "Permission denied"}}) {
        // Both files are written anew for each case, so the second case does not depend on what
        // the first one left.
        writeFile("RECIPESA.TXT", "earlier A");
        writeFile("RECIPESB.TXT", "earlier B");
        TransferResult result;
        {
            // The refusal lasts as long as this object lives. The inner block ends it before the
            // files are read back and before the next case writes them.
            const FailingCommit failing(c.call, c.error, QString::fromLatin1(c.file));
            result = exportRows(rows);
        }
        EXPECT_EQ(result.count, 0) << c.file;
        EXPECT_EQ(result.failure,
                  "The file " + folder.file(c.file) + " cannot be written: " + c.reason);
        EXPECT_EQ(fileBytes("RECIPESA.TXT"), "earlier A") << c.file;
        EXPECT_EQ(fileBytes("RECIPESB.TXT"), "earlier B") << c.file;
    }
}

TEST_F(RecipeTransfer, RoundTripIntoAnEmptySuiteCarriesEveryField) {
    addFixtureRecipes();
    ASSERT_TRUE(exportRows(RecipesFromDatabase(RecipeDBPath).rows).succeeded());
    const QString other = otherRecipeDatabase();
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    ASSERT_EQ(rows.size(), 5u);
    const RecipeImportResult result = importInto(other, rows);
    EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
    EXPECT_EQ(result.count, 5); // recipes, not lines
    EXPECT_EQ(result.valuesCut, 0);
    EXPECT_TRUE(questions.isEmpty());
    // Ordering by the new IDs shows that the recipes are stored in the order of the file.
    EXPECT_EQ(
        column(other, "SELECT [TITLE] FROM [RECIPE] ORDER BY [ID]"),
        QStringList({"Grandma`s Sponge", "Lemon Drizzle", "The \"Big\" Cake", "Leek", "Pea"}));
    const QString grandma =
        column(other, "SELECT [ID] FROM [RECIPE] WHERE [TITLE]='Grandma`s Sponge'").value(0);
    // The import gives out a new ID, so the ingredient lines must be moved from the file's 12 to
    // that number. The queries below use the new ID to prove it.
    EXPECT_NE(grandma, "12");
    // The conversions of the export are not undone: back-quotes and 9inch are stored as they came,
    // and the notes lose their leading blank. The one full text of the file fills both FULLRECIPE
    // and FULLRECIPE_NOFORMAT.
    EXPECT_EQ(
        row(other, "SELECT [CATEGORY],[SOURCE],[METHOD],[FULLRECIPE],"
                   "[FULLRECIPE_NOFORMAT],[NOTES] FROM [RECIPE] WHERE [ID]=" +
                       grandma),
        QStringList({"Cakes", "Mum`s book",
                     "Beat the eggs, sugar.\r\nFold in flour, gently.\r\nBake in a 9inch pan",
                     "Sponge, whole", "Sponge, whole", QString::fromUtf8("Don`t peek: café €3")}));
    EXPECT_EQ(column(other, "SELECT [INGREDIENT] FROM [INGREDIENTS] WHERE [ID]=" + grandma),
              QStringList({"flour", "baker`s egg"}));
    // The "-" written for an empty text is stored as a dash and not turned back into an empty
    // field.
    EXPECT_EQ(row(other, "SELECT [METHOD],[FULLRECIPE],[NOTES] FROM [RECIPE] WHERE "
                         "[TITLE]='The \"Big\" Cake'"),
              QStringList({"-", "-", "-"}));
    EXPECT_EQ(count(other, "INGREDIENTS"), 5);
}

// Every text of a recipe and of its ingredients travels whole, with the
// plain full recipe; the other recipe's lines stay in the code page.
TEST_F(RecipeTransfer, EveryCharacterTravelsInEveryText) {
    // This array must outlive addRecipes and addLines, since script points into it and the structs
    // keep only that pointer.
    const QByteArray bytes = EveryScript.toUtf8();
    const char* const script = bytes.constData();
    const QString method = "μέλι και κανέλα\r\n" + EveryScript;
    addRecipes(RecipeDBPath, {{12, script, EveryScript + " Γιαγιά", script, method,
                               EveryScript + " full", EveryScript + " notes"},
                              {13, "Cakes", "Plain", "", "Mix", "", ""}});
    addLines(RecipeDBPath, {{12, "½", script, script, EveryScript + " other"}});
    ASSERT_TRUE(exportRows(RecipesFromDatabase(RecipeDBPath).rows).succeeded());
    // A recipe that fits the code page is still written as plain text, even when another one in
    // the same file does not fit.
    EXPECT_TRUE(fileBytes("RECIPESA.TXT").contains("\"Cakes\",\"Plain\""));

    const QString other = otherRecipeDatabase();
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(importInto(other, rows).count, 2);
    // The imported ID is new and unknown, so the recipe is found as the one not titled Plain,
    // which also keeps the foreign characters out of the SQL.
    const QString id = column(other, "SELECT [ID] FROM [RECIPE] WHERE [TITLE]<>'Plain'").value(0);
    EXPECT_EQ(row(other, "SELECT [CATEGORY],[TITLE],[SOURCE],[METHOD],[FULLRECIPE],"
                         "[FULLRECIPE_NOFORMAT],[NOTES] FROM [RECIPE] WHERE [ID]=" +
                             id),
              QStringList({EveryScript, EveryScript + " Γιαγιά", EveryScript, method,
                           EveryScript + " full", EveryScript + " full", EveryScript + " notes"}));
    EXPECT_EQ(row(other, "SELECT [AMOUNT],[MEASURE],[INGREDIENT],[OTHER] FROM [INGREDIENTS] "
                         "WHERE [ID]=" +
                             id),
              QStringList({"½", EveryScript, EveryScript, EveryScript + " other"}));
}

// Rich text as the recipe window stores it.
QString richText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return rtf::textRtf(document);
}

// What a reader makes of stored rich text: its text and every format.
QString readRichText(const QString& rtf) {
    QTextDocument document;
    rtf::setTextRtf(document, rtf);
    return document.toHtml();
}

TEST_F(RecipeTransfer, RichTextArrivesWholeThroughAFileWithoutApostrophes) {
    // The text mixes characters that RTF may write as \'xx escapes with a real apostrophe. Turning
    // apostrophes into back-quotes, as happens to plain texts, would break such escapes and change
    // the word "cook's".
    const QString words =
        QString::fromUtf8("Heat the crème to 80°C, über “gently”, the cook's way");
    const QString method = richText("<p>" + words + "</p><p><b>" + words + "</b></p>");
    const QString notes = richText("<p><i>" + words + "</i></p>");
    const QString full = QString::fromUtf8("Crème “brûlée” at 80°, über");
    addRecipes(RecipeDBPath, {{12, "Cakes", "Brulee", "", method, full, notes}});
    ASSERT_TRUE(exportRows(RecipesFromDatabase(RecipeDBPath).rows).succeeded());
    // Neither an apostrophe nor a back-quoted escape may appear. The second check catches an
    // escape that was converted instead of being written another way.
    EXPECT_FALSE(fileBytes("RECIPESA.TXT").contains('\''));
    EXPECT_FALSE(fileBytes("RECIPESA.TXT").contains("\\`"));

    const QString other = otherRecipeDatabase();
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    ASSERT_TRUE(importInto(other, rows).succeeded());
    const QStringList stored =
        row(other, "SELECT [METHOD],[NOTES],[FULLRECIPE],[FULLRECIPE_NOFORMAT] FROM [RECIPE]");
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(readRichText(stored[0]), readRichText(method));
    EXPECT_EQ(readRichText(stored[1]), readRichText(notes));
    EXPECT_EQ(stored[2], full);
    EXPECT_EQ(stored[3], full);
}

// Earlier exports wrote "\'e8" as "\`e8": the escape is put back, while a
// back-quote after an escaped backslash stays the text it was.
TEST_F(RecipeTransfer, AnEarlierFilesBackQuotedEscapesArriveAsTheirCharacters) {
    // The bytes E8 and B0 are è and ° in code page 1252. The last sample is an escaped backslash
    // followed by `ab: since ab is also a valid pair of hex digits, a plain search for \` would
    // wrongly make a character of it.
    const QByteArray method = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 "
                              "Heat the cr\\`e8me to 80\\`b0C, a \\\\`ab path\\par}";
    writeFile("RECIPESA.TXT", recipeHeader + "\"Cakes\",\"Brulee\",\"\",\"" + method +
                                  "\",\"-\",\"" + method + "\",3\r\n");
    writeFile("RECIPESB.TXT", ingredientHeader);
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    ASSERT_TRUE(importInto(RecipeDBPath, rows).succeeded());
    const QStringList stored = row(RecipeDBPath, "SELECT [METHOD],[NOTES] FROM [RECIPE]");
    ASSERT_EQ(stored.size(), 2);
    // The same text was written as method and as notes, so the repair is checked for both fields.
    for (const QString& text : stored) {
        QTextDocument document;
        rtf::setTextRtf(document, text);
        EXPECT_EQ(document.toPlainText(),
                  QString::fromUtf8("Heat the crème to 80°C, a \\`ab path"));
    }
}

TEST_F(RecipeTransfer, ASecondImportAsksBeforeOverwriting) {
    addFixtureRecipes();
    ASSERT_TRUE(exportRows(RecipesFromDatabase(RecipeDBPath).rows).succeeded());
    const QString other = otherRecipeDatabase();
    std::vector<PreviewRow> first = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    ASSERT_TRUE(importInto(other, first).succeeded());
    const QString pea = column(other, "SELECT [ID] FROM [RECIPE] WHERE [TITLE]='Pea'").value(0);
    // Yield is not among the columns of the file, so it must remain 4 even when the recipe is
    // overwritten, while the method goes back to Simmer.
    const QString changed = "UPDATE [RECIPE] SET [METHOD]='Changed',[Yield]='4' WHERE [ID]=" + pea;
    // Two recipes are ticked, Grandma first and Pea second. {vbNo, vbYes} asks twice and stores
    // one, and {vbNo, vbNo} stores none. Cancel means overwrite all: it asks once and stores both.
    const struct {
        const char* name;
        std::vector<int> answers;
        int questions;
        int stored;
        QStringList peaRow; // METHOD, Yield
        QStringList peaLines;
        bool peaTicked;
    } cases[] = {
        {"Yes", {vbNo, vbYes}, 2, 1, {"Simmer", "4"}, {"500|g|peas|frozen", "||extra|"}, true},
        {"No", {vbNo, vbNo}, 2, 0, {"Changed", "4"}, {"9|kg|PEAS|fresh", "||extra|"}, false},
        {"Cancel", {vbCancel}, 1, 2, {"Simmer", "4"}, {"500|g|peas|frozen", "||extra|"}, true},
    };
    for (const auto& c : cases) {
        // The stored line of the file's ingredient changed, and one the file
        // does not hold: an overwrite rewrites the first and keeps the other.
        execute(other, changed);
        // The lines are reset for each case because an earlier overwrite may have changed them.
        // PEAS is in capitals to show that the file's "peas" finds its stored line regardless of
        // case.
        execute(other, "DELETE FROM [INGREDIENTS] WHERE [ID]=" + pea);
        addLines(other,
                 {{pea.toInt(), "9", "kg", "PEAS", "fresh"}, {pea.toInt(), "", "", "extra", ""}});
        // A fresh copy for each case, because the import unticks declined rows in the list it is
        // given.
        std::vector<PreviewRow> rows = ticked(first, {1, 5}); // Grandma and Pea
        const RecipeImportResult result = importInto(other, rows, c.answers);
        EXPECT_TRUE(result.succeeded()) << c.name;
        EXPECT_EQ(questions.size(), c.questions) << c.name;
        EXPECT_EQ(result.count, c.stored) << c.name;
        EXPECT_EQ(row(other, "SELECT [METHOD],[Yield] FROM [RECIPE] WHERE [ID]=" + pea), c.peaRow)
            << c.name;
        EXPECT_EQ(column(other, "SELECT [AMOUNT] & '|' & [MEASURE] & '|' & [INGREDIENT] & '|' "
                                "& [OTHER] FROM [INGREDIENTS] WHERE [ID]=" +
                                    pea),
                  c.peaLines)
            << c.name;
        // Index 4 is the fifth row, Pea. Declining takes its tick away, while an overwritten
        // recipe keeps it.
        EXPECT_EQ(rows[4].ticked, c.peaTicked) << c.name;
        // Whatever the answer, a duplicate never adds a sixth recipe.
        EXPECT_EQ(count(other, "RECIPE"), 5) << c.name;
    }
    // These are the questions of the last case, Cancel. The title and source appear in capitals,
    // and the back-quotes show that the text comes from the file.
    EXPECT_EQ(questions.value(0),
              "GRANDMA`S SPONGE from MUM`S BOOK\r\nThis Recipe already exists.\r\nDo you want "
              "to overwrite? \r\nIf unsure select NO\r\nClick Cancel to "
              "Overwrite All");
}

TEST_F(RecipeTransfer, DuplicatesNeedCategoryTitleAndSourceAlike) {
    // The second record equals the first once blanks are trimmed and case is ignored, so it is
    // asked about although the first was stored in this very import. The third differs in its
    // source alone and is stored without a question.
    writeFile("RECIPESA.TXT", recipeHeader + "\"Cakes\",\"Scone\",\"Ann\",\"m\",\"f\",\"n\",1\r\n"
                                             "\" cakes \",\"SCONE\",\"ann\",\"m\",\"f\",\"n\",1\r\n"
                                             "\"Cakes\",\"Scone\",\"Bob\",\"m\",\"f\",\"n\",2\r\n");
    writeFile("RECIPESB.TXT", ingredientHeader + "\"1\",\"1\",\"\",\"flour\",\"\"\r\n"
                                                 "\"99\",\"1\",\"\",\"orphan\",\"\"\r\n");
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    const RecipeImportResult result = importInto(RecipeDBPath, rows, {vbNo});
    // Ann and Bob are stored; the declined copy is not counted. It shares the ID 1 with the first
    // record, yet the flour line is stored once.
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.value(0).startsWith("SCONE from ANN\r\n"));
    EXPECT_EQ(column(RecipeDBPath, "SELECT [SOURCE] FROM [RECIPE] ORDER BY [ID]"),
              QStringList({"Ann", "Bob"}));
    EXPECT_EQ(column(RecipeDBPath, "SELECT [INGREDIENT] FROM [INGREDIENTS]"),
              QStringList({"flour"})); // the orphan line is ignored
    EXPECT_FALSE(rows[1].ticked);
}

TEST_F(RecipeTransfer, ThePreviewNamesDamageAndKeepsTheRowsRead) {
    // A blank title is reported but its row stays listed, whereas a wrong ID, a missing value, an
    // open quote or a control character costs the row. A tab is accepted, and a record that
    // resembles the header is ordinary data after the first line. In the last case the control
    // byte is reported rather than the open quote that follows it.
    const struct {
        const char* name;
        // The zero byte in one case is added through QByteArray(1, '\0'), because a zero inside a
        // plain literal would end the text there.
        QByteArray records;
        int rows;
        QString damage;
    } cases[] = {
        {"Sound", "\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",12\r\n", 1, ""},
        {"TabInAText", "\"C\",\"T\",\"S\",\"a\tb\",\"F\",\"N\",12\r\n", 1, ""},
        {"HeaderLikeInTheMiddle",
         "\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",1\r\n\"CATEGORY\",\"TITLE\",\"S\",\"M\",\"F\",\"N\","
         "2\r\n",
         2, ""},
        {"BlankTitle",
         "\"C\",\"  \",\"S\",\"M\",\"F\",\"N\",1\r\n\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",2\r\n", 2,
         "record 2: the title is blank"},
        {"IdNoWholeNumber", "\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",12abc\r\n", 0,
         "record 2: the ID is no whole number"},
        {"IdText", "\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",\"12abc\"\r\n", 0,
         "record 2: the ID is no whole number"},
        {"CutInsideAQuote", "\"C\",\"T\",\"S\",\"M\",\"F", 0, "record 2: a quote is left open"},
        {"CutMidRecord", "\"C\",\"T\",\"S\",\"M\"\r\n", 0, "record 2: 4 values instead of 7"},
        {"Nul", "\"C\",\"T" + QByteArray(1, '\0') + "\",\"S\",\"M\",\"F\",\"N\",1\r\n", 0,
         "record 2: a control character"},
        {"RandomBytes", "\x01\xff\x81,,\"", 0, "record 2: a control character"},
    };
    for (const auto& c : cases) {
        const TransferPreview preview = RecipesFromFile(recipeHeader + c.records);
        EXPECT_EQ(preview.rows.size(), std::size_t(c.rows)) << c.name;
        EXPECT_EQ(preview.damage.isDamaged() ? preview.damage.describe() : QString(), c.damage)
            << c.name;
        // The seven columns are there even when no row could be read, so the list can still show
        // its headings.
        EXPECT_EQ(preview.columns.size(), 7u);
    }
}

// The older suite wrote a double quote inside a title as it stood: the title
// is read up to it, as the engine's reader takes it, and nothing else of the
// file is lost.
TEST_F(RecipeTransfer, ABareQuoteInATitleEndsTheTitleAndTheFileIsRead) {
    writeFile("RECIPESA.TXT",
              recipeHeader + "\"Cakes\",\"The \"Big\" Cake\",\"Mum\",\"Mix\",\"Full\",\"-\",40\r\n"
                             "\"Soups\",\"Leek\",\"\",\"Boil\",\"-\",\"-\",41\r\n");
    writeFile("RECIPESB.TXT", ingredientHeader + "\"40\",\"2\",\"cups\",\"flour\",\"\"\r\n"
                                                 "\"41\",\"3\",\"\",\"leeks\",\"\"\r\n");
    const TransferPreview preview = RecipesFromFile(fileBytes("RECIPESA.TXT"));
    EXPECT_FALSE(preview.damage.isDamaged()) << qPrintable(preview.damage.describe());
    std::vector<PreviewRow> rows = preview.rows;
    ASSERT_EQ(rows.size(), 2u);
    // The title ends at the quote before Big and loses its trailing blank. The rest up to the next
    // comma is skipped, so source, method and ID stay in their own columns.
    EXPECT_EQ(rows[0].cells, QStringList({"Cakes", "The", "Mum", "Mix", "Full", "-", "40"}));
    const RecipeImportResult result = importInto(RecipeDBPath, rows);
    EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(column(RecipeDBPath, "SELECT [TITLE] & '|' & [SOURCE] FROM [RECIPE] ORDER BY [ID]"),
              QStringList({"The|Mum", "Leek|"}));
    EXPECT_EQ(column(RecipeDBPath, "SELECT [INGREDIENT] FROM [INGREDIENTS] ORDER BY [ID]"),
              QStringList({"flour", "leeks"}));
}

TEST_F(RecipeTransfer, HostileIngredientFilesImportNothing) {
    writeFile("RECIPESA.TXT", recipeHeader + "\"C\",\"T\",\"S\",\"M\",\"F\",\"N\",1\r\n");
    const struct {
        const char* name;
        // No value stands for a file that does not exist, which must be told apart from one that
        // exists but is empty.
        std::optional<QByteArray> ingredients;
        const char* failure;
    } cases[] = {
        {"Missing", std::nullopt, "RECIPESB.TXT, the file of the ingredient lines, does not exist"},
        {"CutInsideAQuote", ingredientHeader + "\"1\",\"2", "RECIPESB.TXT is damaged (record 2"},
        {"Nul", ingredientHeader + "\"1\",\"" + QByteArray(1, '\0') + "\",\"\",\"x\",\"\"\r\n",
         "a control character"},
    };
    for (const auto& c : cases) {
        std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
        // Called directly because importInto cannot pass a missing file. No question callback is
        // needed, since the import has to stop before anything is compared or stored.
        const RecipeImportResult result =
            ImportRecipeFiles(RecipeDBPath, c.ingredients, rows, {}, {});
        EXPECT_TRUE(result.failure.contains(c.failure)) << c.name << qPrintable(result.failure);
        // The recipe file is sound, so a count of 0 shows that the ingredients are checked before
        // the first recipe is stored.
        EXPECT_EQ(count(RecipeDBPath, "RECIPE"), 0) << c.name;
    }
}

TEST_F(RecipeTransfer, LongTextsAreCutToTheirFieldsAndCounted) {
    const QByteArray longTitle(150, 'T');
    const QByteArray hugeMethod(10 * 1024 * 1024, 'm');
    writeFile("RECIPESA.TXT", recipeHeader + "\"C\",\"" + longTitle + "\",\"S\",\"" + hugeMethod +
                                  "\",\"F\",\"N\",1\r\n");
    writeFile("RECIPESB.TXT", ingredientHeader + "\"1\",\"" + QByteArray(30, '1') +
                                  "\",\"cup\",\"" + QByteArray(10 * 1024 * 1024, 'x') +
                                  "\",\"\"\r\n");
    std::vector<PreviewRow> rows = RecipesFromFile(fileBytes("RECIPESA.TXT")).rows;
    const RecipeImportResult result = importInto(RecipeDBPath, rows);
    EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
    // Three values are cut: the title from 150 to 100 characters, the amount from 30 to 20, and
    // the ingredient from 10 MiB to 100. The method is just as large but its field has no such
    // limit, so it arrives whole and is not counted.
    EXPECT_EQ(result.valuesCut, 3);
    EXPECT_EQ(row(RecipeDBPath, "SELECT [TITLE] FROM [RECIPE]").value(0).size(), 100);
    EXPECT_EQ(row(RecipeDBPath, "SELECT [METHOD] FROM [RECIPE]").value(0).size(),
              hugeMethod.size());
    const QStringList line = row(RecipeDBPath, "SELECT [AMOUNT],[INGREDIENT] FROM [INGREDIENTS]");
    EXPECT_EQ(line.value(0).size(), 20);
    EXPECT_EQ(line.value(1).size(), 100);
}

// ---- the window ----

class RecipeWindow : public RecipeTransfer {
protected:
    // A new window opens on the export side, so import tests must switch it over first; the switch
    // also loads the preview from the file.
    static void chooseRecipes(frmImportEvents& window, bool importSide) {
        window.ChooseCategory("Recipes", importSide);
    }
};

TEST_F(RecipeWindow, ExportsImportsAndAsksThroughTheWindow) {
    addFixtureRecipes();
    frmImportEvents source(RecipesTransferHost());
    EXPECT_EQ(source.windowTitle(), "EXPORT RECIPES");
    EXPECT_EQ(source.lvExport->rowCount(), 5);
    // The list counts its rows from 0, unlike ticked, so this leaves out Lemon Drizzle. The file
    // then holds Grandma, Big, Leek and Pea.
    source.lvExport->setTicked(1, false);
    const QString leftOut = "2 recipe(s) without a title left out: the other installation "
                            "cannot import a recipe without a title.";
    EXPECT_EQ(source.lblInfo->text(), leftOut);
    // The same button exports or imports, depending on the side chosen in the window.
    source.cmdImport->click();
    EXPECT_EQ(source.lblRecords->text(), "4");
    EXPECT_EQ(source.lblInfo->text(), leftOut);

    frmImportEvents window(RecipesTransferHost());
    // The spy has to be connected before the import runs, or it would miss the signal.
    QSignalSpy imported(&window, &frmImportEvents::recordsImported);
    chooseRecipes(window, true);
    EXPECT_EQ(window.lvExport->rowCount(), 4);
    EXPECT_EQ(window.lblRecords->text(), "0"); // the preview counts nothing
    ASSERT_TRUE(window.cmdImport->isEnabled());
    // Grandma's and the aunt's recipes are stored with apostrophes, so only
    // the cake and the leek soup are the same: the cake declined.
    dialogs.answer(vbNo).answer(vbYes);
    window.cmdImport->click();
    // Grandma and Pea are new and Leek is overwritten, which makes 3; the declined cake does not
    // count.
    EXPECT_EQ(window.lblRecords->text(), "3");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const RecordedMessage& question = dialogs.messages.front();
    EXPECT_EQ(question.title, "Recipe Import");
    // Escape and closing answer Cancel, as the box's own Cancel button.
    EXPECT_EQ(question.flags, vbYesNoCancel + vbQuestion);
    EXPECT_TRUE(question.prompt.startsWith("THE \"BIG\" CAKE\r\nThis Recipe"));
    // Row 1 of this list is the cake, the second recipe in the file.
    EXPECT_FALSE(window.lvExport->isTicked(1));
    // The 7 recipes of the fixture include the two without a title. The 2 added are Grandma and
    // Pea, whose back-quoted texts do not match the stored apostrophes; the overwritten Leek adds
    // none.
    EXPECT_EQ(count(RecipeDBPath, "RECIPE"), 7 + 2);
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported[0][0].toString(), "Recipes");
}

TEST_F(RecipeWindow, ADamagedFileKeepsTheImportDisabledWhateverIsClicked) {
    writeFile("RECIPESA.TXT", recipeHeader + "\"C\",\" \",\"S\",\"M\",\"F\",\"N\",1\r\n");
    frmImportEvents window(RecipesTransferHost());
    chooseRecipes(window, true);
    EXPECT_EQ(window.lvExport->rowCount(), 1);
    EXPECT_TRUE(window.lblInfo->text().startsWith("YOUR IMPORT FILE IS CORRUPTED"));
    EXPECT_TRUE(window.lblInfo->text().endsWith("(record 2: the title is blank)"));
    // Clicking the list must not enable the button again, and calling ImportData directly goes
    // past the button altogether. Both routes must leave the database empty.
    window.lvExport_Click();
    EXPECT_FALSE(window.cmdImport->isEnabled());
    window.ImportData();
    EXPECT_EQ(count(RecipeDBPath, "RECIPE"), 0);
}

TEST_F(RecipeWindow, TheMailCarriesBothFilesAndTheirNote) {
    addFixtureRecipes();
    frmImportEvents window(RecipesTransferHost());
    window.cmdEmail->click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    // The note about the files is the last message shown, so it is looked up from the end.
    EXPECT_EQ(dialogs.messages.back().prompt,
              "You will need to locate the file/s named\r\nRECIPESA.TXT and RECIPESB.TXT\r\n and "
              "then insert this file/s into the email before sending");
    // The address is compared in encoded form, where the line break is %0D%0A and the brackets are
    // %28 and %29. Only its beginning is checked, so the text of the body is left open.
    EXPECT_TRUE(launcher.opened[0].toEncoded().startsWith(
        "mailto:?subject=Velmo%20Reminder%20Pro%20IMPORT%20FILE%20-%20Recipes%20%28RECIPESA.TXT%20"
        "and%20RECIPESB.TXT%0D%0A%20and%20the%20Recipe%20Picture%20%28if%20applicable%29%29"
        "&attach=RECIPESA.TXT&body="));
}

} // namespace
