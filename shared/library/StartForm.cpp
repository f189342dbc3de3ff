/*
 * Runs the common start of a program in a fixed order: claim the single instance, warn about
 * stranded records, dress the form, set the settings path, then decide whether the form shows. A
 * caller should go on only when the result is true.
 */
#include "shared/library/StartForm.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace {

// A text that is no Yes/No shows the form.
bool splashWanted(const QString& key) {
    if (key.isEmpty())
        return true;
    return ReadBoolSetting(key, QStringLiteral("True"));
}

} // namespace

bool LoadStartForm(QWidget& form, QLabel& imgScreen, SuiteInstance& instance,
                   const StartFormTexts& texts) {
    // Comes first, so a second copy leaves before it changes the form or the settings path.
    switch (instance.claim()) {
    case SuiteInstance::Claim::Claimed:
        break;
    case SuiteInstance::Claim::AnotherCopyRuns:
        if (!texts.runningMessage.isEmpty())
            MsgBox(texts.runningMessage, vbOKOnly);
        return false;
    case SuiteInstance::Claim::Refused:
        throw std::runtime_error(instance.refusal().toStdString());
    }
    if (const QString notice = strandedRecordsNotice(QCoreApplication::applicationDirPath());
        !notice.isEmpty())
        MsgBox(notice, vbExclamation);
    imgScreen.setScaledContents(true);
    imgScreen.setGeometry(form.rect());
    imgScreen.setPixmap(
        QPixmap::fromImage(ReadPicture(resolveFileIgnoringCase(programFile(texts.splashPicture)))));
    // Puts the picture beneath its sibling widgets, which would otherwise be covered, as it fills
    // the whole form.
    imgScreen.lower();
    // Assigned before splashWanted, which reads a setting.
    SettingsFilePath = programFile(texts.settingsFile);
    form.setVisible(splashWanted(texts.splashSetting));
    return true;
}
