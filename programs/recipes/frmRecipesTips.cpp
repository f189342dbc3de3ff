// The cooking tips, opened in the word processor as they ship.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/SystemUtilities.h"

#include <QFileInfo>

// The file is checked before a word processor is looked for, and a missing one is named in a
// message. If no word processor is found, the method ends without opening anything or showing a
// message.
void frmRecipes::ShowCookingTips() {
    const QString path = programFile(QStringLiteral("CookingTips.rtf"));
    if (!QFileInfo(path).isFile()) {
        MsgBox(path + QStringLiteral("\r\nDoes not exist"));
        return;
    }
    const QString wordProcessor = FindWordProcessor();
    if (!wordProcessor.isEmpty())
        LauncherSeam::get().startProgram(wordProcessor, {path});
}
