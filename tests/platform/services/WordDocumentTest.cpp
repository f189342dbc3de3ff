/*
 * Checks that an RTF template is filled without harm to its structure. One test covers the
 * escaping of plain text, the other loads a small template from disk, fills a bookmark and cells,
 * and looks for the results in the RTF written.
 */
#include "platform/services/WordDocument.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WordDocumentTest, RecordTextsCannotChangeTheDocument) {
    EXPECT_EQ(WordDocument::escapeText("a{b}\\c\\par é\r\nx"),
              QByteArray("a\\{b\\}\\\\c\\\\par \\u233?\\line x"));
}

TEST(WordDocumentTest, MembersAreFoundByNameAndNumber) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The template holds a table with rows of two cells and one cell, an empty paragraph, and a
    // second table with one cell.
    file.write("{\\rtf1 \\pard {\\*\\bkmkstart A}old{\\*\\bkmkend A}\\par\n"
               "\\trowd\\cellx100\\cellx200\\pard\\intbl x\\cell\\pard\\intbl\\cell\\row\n"
               "\\trowd\\cellx100\\pard\\intbl\\cell\\row\n\\pard\\par\n"
               "\\trowd\\cellx100\\pard\\intbl\\cell\\row\n}");
    file.close();
    WordDocument document = WordDocument::fromTemplate(path);
    document.setBookmarkText("A", "new");
    document.cellInsertAfter(1, 1, 1, "1");
    document.cellInsertAfter(1, 2, 1, "2"); // the second row of the first table
    document.cellInsertAfter(2, 1, 1, "3"); // a paragraph apart: the second table
    const QByteArray rtf = document.toRtf();
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart A}new{\\*\\bkmkend A}"));
    EXPECT_TRUE(rtf.contains("\\intbl x1\\cell")) << rtf.toStdString();
    // The blank ends the control word; without it the reader would take \intbl2 for a word with a
    // parameter.
    EXPECT_TRUE(rtf.contains("\\cellx100\\pard\\intbl 2\\cell")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\intbl 3\\cell\\row\n}")) << rtf.toStdString();
    // The first row has only two cells, and there is no third table.
    EXPECT_THROW(document.cellInsertAfter(1, 1, 3, "x"), VbError);
    EXPECT_THROW(document.cellInsertAfter(3, 1, 1, "x"), VbError);
    EXPECT_THROW(WordDocument::fromTemplate(dir.filePath("none.rtf")), VbError);
}

} // namespace
