#include "programs/reminder/editor/RecordEditor.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/frmBackup.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/library/ProgramSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolButton>

bool ListNeedsRefresh = false;

dao::Database EditorDatabase() {
    const QString main = QFileInfo(DataPath).canonicalFilePath();
    if (SharedDatabase.isOpen() && !main.isEmpty() &&
        QFileInfo(SharedDatabase.Name()).canonicalFilePath() == main)
        return SharedDatabase;
    return dao::DBEngine::OpenDatabase(DataPath);
}

frmMain* HubMainWindow(const QWidget* from) {
    for (const QWidget* w = from; w; w = w->parentWidget())
        if (auto* main = qobject_cast<frmMain*>(const_cast<QWidget*>(w)))
            return main;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(top))
            return main;
    return nullptr;
}

void OpenRecordEditor(QWidget* parent, const QString& kind, const QString& recordSource,
                      std::optional<std::int64_t> id, std::optional<QRect> place) {
    RecordKind = kind; // the module information the editor opens reads it
    frmRecord editor(reminderKindOf(kind), parent);
    if (place)
        editor.setGeometry(*place);
    editor.dtaData->setRecordSource(recordSource);
    editor.dtaData->Refresh();
    if (id)
        editor.dtaData->FindFirst(QStringLiteral("ID = ?"), {dao::Value(*id)});
    else
        editor.AddNewRecord({});
    editor.AllowInput();
    editor.exec();
}

void OpenNewRecordEditorWindow(const QString& recordSource) {
    QWidget* main = HubMainWindow(nullptr);
    OpenRecordEditor(main ? main : QApplication::activeWindow(), RecordKind, recordSource,
                     std::nullopt);
}

void OpenBackupWindow(QWidget* parent, std::optional<std::int64_t> id) {
    RecordKind = QStringLiteral("F");
    frmBackup window(parent);
    if (id)
        window.dtaBackupData->FindFirst(QStringLiteral("ID = ?"), {dao::Value(*id)});
    else
        window.AddNewRecord();
    window.exec();
    if (frmMain* main = HubMainWindow(parent))
        main->CheckForBackupFiles();
}

QToolButton* EditorCommandButton(QWidget* parent, const char* name, const QString& caption,
                                 const QString& tip, QStyle::StandardPixmap picture) {
    QToolButton* button = PictureButton(parent, caption, picture, tip);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(twipsToPixels(795), twipsToPixels(750));
    return button;
}
