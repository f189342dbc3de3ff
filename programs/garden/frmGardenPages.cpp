// The four pages, the planting guide, the main picture, the album, the web
// page and the windows the garden window opens.

#include "programs/garden/frmGarden.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/garden/GardenPage.h"
#include "shared/dialogs/frmList.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/pictures/frmThumbs.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/frmProgramDataPath.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

// The period is passed as a parameter, so quotes in it need no escaping. A period without plants
// gives an empty list, and a VbError goes on to the caller.
std::vector<std::pair<QString, QString>> PlantsOfPeriod(const dao::Database& db,
                                                        const QString& period) {
    std::vector<std::pair<QString, QString>> plants;
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [CATEGORY],[PLANTNAME] FROM [GARDEN] WHERE [PLANTTIME]=? ORDER BY "
                       "[PLANTNAME];"),
        dao::dbOpenSnapshot, {dao::Value(period)});
    // The column numbers follow the SELECT: 0 is the category, 1 the plant name.
    for (; !rows.isEOF(); rows.MoveNext())
        plants.emplace_back(rows[0].toString(), rows[1].toString());
    rows.Close();
    return plants;
}

namespace {

// The key must stay the same as the one the constructor gives RecordMenuCommands.
const RecordProgram& gardenProgram() {
    return *FindRecordProgram(QStringLiteral("Z"));
}

} // namespace

// Hides every page first and then shows one, so two pages are never visible together. Pages count
// from 1; with any other number, such as the 0 that comes from a tab index of -1, all stay hidden.
void frmGarden::ShowInfo(int page) {
    for (QWidget* hidden : std::initializer_list<QWidget*>{picDetails, picNotes, picPictures,
                                                           picList, dtaGardenDataBar})
        hidden->hide();
    // The caption is also state: cmdNew_Click compares it with "Pics" to decide between a new
    // plant and a new album row. Change the text in both places or the button does the wrong
    // thing.
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    switch (page) {
    case 1:
        picDetails->show();
        break;
    case 2:
        picNotes->show();
        break;
    case 3:
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        dtaGardenDataBar->show();
        picPictures->show();
        LoadOtherPics();
        break;
    case 4:
        picList->show();
        break;
    default:
        break;
    }
}

// The list of periods can hold an empty entry, so choosing one is not enough: text of nothing but
// spaces also keeps the button disabled.
void frmGarden::cboPlantGuide_Click() {
    cmdPlantGuide->setEnabled(!cboPlantGuide->currentText().trimmed().isEmpty());
}

// The plants are read before the window is made, so a failed read ends with its message and no
// empty list appears.
void frmGarden::cmdPlantGuide_Click() {
    const QString period = cboPlantGuide->currentText();
    std::vector<std::pair<QString, QString>> plants;
    try {
        plants = PlantsOfPeriod(GardenDb, period);
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The garden database could not be read: ") + GardenDBPath +
                   QStringLiteral("\n") + error.description(),
               vbExclamation, QLatin1String(GardenTitle));
        return;
    }
    frmList list(this);
    list.setWindowTitle(QStringLiteral("Gardening - Recommended Planting for the Period - ") +
                        period);
    list.lvList->setHeaderLabels({QStringLiteral("CATEGORY"), QStringLiteral("PLANTNAME")});
    list.lvList->header()->resizeSection(0, twipsToPixels(2000));
    // The second column takes what the first leaves: 2100 twips are the 2000 of the first column
    // and 100 to spare.
    list.lvList->header()->resizeSection(1, list.lvList->width() - twipsToPixels(2100));
    // Added at once: one insertion for the list, not one a plant.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(plants.size()));
    for (const auto& [category, name] : plants)
        rows << new QTreeWidgetItem(QStringList{category, name});
    // The tree widget takes ownership of the items, and they are deleted with the list window when
    // this method ends.
    list.lvList->addTopLevelItems(rows);
    list.lvList->show();
    list.exec();
}

// The path goes into a label bound to FILENAME, so setting its text is the edit of the plant.
// ShowPic must follow, as it shows the picture for the new path.
void frmGarden::GetFilePath() {
    if (currentId() <= 0)
        return;
    frmProgramDataPath dialog(gardenProgram(), lblPictureFile->text(), this);
    dialog.openFor(QStringLiteral("Garden Picture"), lblPictureFile->text(), txtPlantName->text());
    dialog.exec();
    lblPictureFile->setText(dialog.chosenFile());
    ShowPic();
}

// The slots are visible only on page 3, where the New button reads "Pics". That is why the call to
// cmdNew_Click below asks about an album row and does not add a plant.
void frmGarden::imgOther_Click(int index) {
    if (currentId() <= 0)
        return;
    // A slot belongs to an album row: without one the New procedure offers
    // it, and after No nothing opens, as nothing chosen could be stored.
    if (!dtaGardenData->hasCurrentRow())
        cmdNew_Click();
    if (!dtaGardenData->hasCurrentRow())
        return;
    // The slot's sort number stays as typed: only Update renumbers.
    picPictures->ChooseSlotPicture(index,
                                   QStringLiteral("Garden Other Picture ") + QString::number(index),
                                   txtPlantName->text(), AlbumPage::SlotNumber::Kept);
}

void frmGarden::cmdSlideShow_Click() {
    if (currentId() <= 0 || !dtaGardenData->hasCurrentRow())
        return;
    // Writes pending edits of the album row before the slide show opens.
    dtaGardenData->UpdateRecord();
    // The plant's own picture shows beside the slides.
    ShowSlideShow(*this, currentId(), txtPlantName->text(), lblPictureFile->text());
}

// The update comes first, so what was typed is written before the pictures are shown. It saves the
// plant, or repacks the album instead when the pictures tab is in front and AlbumChanged is set.
void frmGarden::cmdThumbnails_Click() {
    cmdUpdate_Click();
    frmThumbs thumbs(this);
    thumbs.setWindowTitle(QStringLiteral("View All Pictures - ") + txtPlantName->text());
    thumbs.exec();
    txtSearch->setFocus();
}

void frmGarden::cmdImportAll_Click() {
    // The pictures tab must be in front for the update at the end: cmdUpdate_Click repacks the
    // album only when tab index 2 is current.
    TabStrip1->setCurrentIndex(2);
    if (currentId() <= 0)
        return; // no plant to add pictures to
    if (dtaGardenData->hasCurrentRow())
        dtaGardenData->UpdateRecord();
    frmImportAllPics import(this);
    import.exec();
    // Set by hand, since importing is not an edit of a sort number. Without it the update would
    // save the plant and leave the album neither renumbered nor reloaded.
    AlbumChanged = true;
    cmdUpdate_Click();
}

// The request is filled from the controls and not from the table, so the page also shows text that
// has not been saved yet.
void frmGarden::cmdView_Click() {
    GardenPageRequest request;
    request.pictureFile = lblPictureFile->text();
    request.pictureWidth = MainPicWidth;
    request.pictureHeight = MainPicHeight;
    request.plantName = txtPlantName->text();
    request.category = cboCategory->currentText();
    request.website = txtWebsite->text();
    // The page request wants CR LF line ends, while the box gives a bare LF: "a\nb" becomes
    // "a\r\nb".
    request.notes = txtNotes->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    request.maximised = isMaximized();
    request.albumRows = picPictures->shownRows();
    // The lambda holds request by reference, which works because the call is made while this
    // method's local still exists.
    WriteAndShowHtmlPage([&] { return WriteGardenPage(request); }, QLatin1String(GardenTitle));
}

// Copies the window's own colour to the picture area and the pages, so it must run after the
// window colour changes, as Form_Load and cmdColor_Click do. The album's slots get the colour
// through a separate call.
void frmGarden::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area :
         std::initializer_list<QWidget*>{picImage, picPictures, picDetails, picNotes, picList})
        SetAreaBackColour(area, QPalette::Window, colour);
    picPictures->setSlotColour(colour);
}

// A false result ends the method with nothing recoloured. The setting name must match the one
// Form_Load reads, or the choice is lost at the next start.
void frmGarden::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("GardenBackColour")))
        return;
    GetColours();
    TreeView->setFocus();
    findPlant(currentId());
}

// Only reacts to events and does not swallow them: the base class decides the result, so each
// widget still handles its own input.
bool frmGarden::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == inner && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        // SearchBoxFocusEvent sees every event of the box first, and only a key release it did not
        // take goes on to the search. The type test also makes the cast to QKeyEvent valid.
        if (!SearchBoxFocusEvent(txtSearch, type, 0) && type == QEvent::KeyRelease)
            txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == txtPlantName) {
        if (type == QEvent::FocusIn)
            SetBoxColours(txtPlantName, EditColour, DefaultEditColour, 0);
        else if (type == QEvent::FocusOut) {
            CheckForDuplicates();
            SetBoxColours(txtPlantName, DefaultColour, DefaultBackColour, 0);
        }
    } else if (watched == txtNotes->viewport() && type == QEvent::MouseButtonRelease) {
        // A scrolling text box receives mouse events on its viewport, so that is the object
        // compared here and not txtNotes itself.
        SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs once, after all widgets exist. It joins signals to handlers, then binds widgets to fields,
// and connects the record events last.
void frmGarden::wire() {
    const std::pair<QPushButton*, void (frmGarden::*)()> clicks[] = {
        {cmdNew, &frmGarden::cmdNew_Click},
        {cmdDelete, &frmGarden::cmdDelete_Click},
        {cmdUpdate, &frmGarden::cmdUpdate_Click},
        {cmdView, &frmGarden::cmdView_Click},
        {cmdThumbnails, &frmGarden::cmdThumbnails_Click},
        {cmdImportAll, &frmGarden::cmdImportAll_Click},
        {cmdColor, &frmGarden::cmdColor_Click},
        {cmdSlideShow, &frmGarden::cmdSlideShow_Click},
        {cmdAll, &frmGarden::cmdAll_Click},
        {cmdCategory, &frmGarden::cmdCategory_Click},
        {cmdNext, &frmGarden::cmdNext_Click},
        {cmdPrevious, &frmGarden::cmdPrevious_Click},
        {cmdPlantGuide, &frmGarden::cmdPlantGuide_Click},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    connectCommandButtons(cmdInfo, cmdCalendar, cmdCalculator);
    connect(TreeView, &FlatTreeView::nodeClicked, this, &frmGarden::TreeView_NodeClick);
    // Tab indexes start at 0 and pages at 1, so the first tab gives page 1.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    connect(txtSearch, &QLineEdit::textChanged, this, &frmGarden::txtSearch_Change);
    connect(cboPlantGuide, &QComboBox::activated, this, &frmGarden::cboPlantGuide_Click);
    connect(picImage, &PictureBox::clicked, this, &frmGarden::GetFilePath);
    connect(picPictures, &AlbumPage::slotClicked, this, &frmGarden::imgOther_Click);
    connect(picPictures, &AlbumPage::captionDoubleClicked, this,
            [this](int index) { txtCaption_DblClick(index); });
    // Any edit of a sort number, typed or pasted, asks Update to renumber.
    for (int i = 0; i < AlbumPage::Slots; ++i)
        connect(picPictures->txtPicNum[i], &QLineEdit::textEdited, this,
                [this] { AlbumChanged = true; });
    txtPlantName->installEventFilter(this);
    // From here on, the text of a bound widget stands for the field of the current row, which is
    // why other methods change a plant by setting widget text.
    dtaGarden->bind(lblIDNum, QStringLiteral("ID"));
    dtaGarden->bind(txtPlantName, QStringLiteral("PlantName"));
    dtaGarden->bind(txtBotanicalName, QStringLiteral("BotanicalName"));
    dtaGarden->bind(cboCategory, QStringLiteral("Category"));
    dtaGarden->bind(txtWebsite, QStringLiteral("Website"));
    dtaGarden->bind(cboSowing, QStringLiteral("PlantTime"));
    dtaGarden->bind(txtNotes, QStringLiteral("Notes"));
    dtaGarden->bind(lblPictureFile, QStringLiteral("FILENAME"));
    dtaGarden->bind(lblSortname, QStringLiteral("SORTNAME"));
    connect(dtaGarden, &DataControl::Reposition, this, &frmGarden::dtaGarden_Reposition);
    // Fills in blank names before a plant is written or left. A delete is exempt, as its row is
    // going away. The handler only ever turns save on, so a save already due for other edits stays
    // due.
    connect(dtaGarden, &DataControl::Validate, this, [this](ValidateEvent& event) {
        if (event.action != DataAction::Delete && NameBlankPlant())
            event.save = true;
    });
    // Moving to another album row loads that row's pictures.
    connect(dtaGardenData, &DataControl::Reposition, this, [this] { LoadOtherPics(); });
}
