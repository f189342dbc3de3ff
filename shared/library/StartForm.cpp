#include "shared/library/StartForm.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace {

// The splash setting as the runtime converts it: "1" and "True" show the
// form, "0" and "False" hide it; a text that is neither shows it.
bool splashWanted(const QString& key) {
    if (key.isEmpty())
        return true;
    try {
        return vb::CBool(ReadSetting(key, QStringLiteral("True")).trimmed());
    } catch (const VbError&) {
        return true;
    }
}

} // namespace

bool LoadStartForm(QWidget& form, QLabel& imgScreen, SuiteInstance& instance,
                   const StartFormTexts& texts) {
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
    imgScreen.setPixmap(QPixmap(resolveFileIgnoringCase(programFile(texts.splashPicture))));
    imgScreen.lower();
    SettingsFilePath = programFile(texts.settingsFile);
    form.setVisible(splashWanted(texts.splashSetting));
    return true;
}
