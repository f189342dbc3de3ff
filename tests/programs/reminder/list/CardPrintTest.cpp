#include "programs/reminder/frmMain.h"
#include "tests/programs/reminder/reports/ReportsFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

namespace {

using CardPrint = HubReportTest;

// The card of a contact: its name as title, its detail lines wrapped at 120
// characters, blank lines left out.
TEST_F(CardPrint, TheDetailCardPrintsItsNameAndLines) {
    createMainDatabase().Close();
    frmMain w;
    CurrentCategory = "P";
    w.lblName->setText("John Citizen");
    w.rtbInfo->setPlainText(
        "Home 9555 1234\n\n   \nMobile 0400 123 456\n" +
        QString("Notes: met at the club in spring and again at the show where we "
                "talked about gardens. ")
            .repeated(3) +
        "\nEnd");
    w.TB_ButtonClick("Print");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(scriptBody(), golden("CARD"));
}

} // namespace
