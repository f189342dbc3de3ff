#include "programs/wallpaper/frmWallpaperSetup.h"

#include "platform/forms/Twips.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

frmWallpaperSetup::frmWallpaperSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWallpaperSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, colorFromVb(0xFFFF80));
    setPalette(back);
    setFixedSize(twipsToPixels(2640), twipsToPixels(720));

    Label17 = new QLabel(QStringLiteral(" Wallpaper "), this);
    Label17->setObjectName(QStringLiteral("Label17"));
    placeInTwips(Label17, 60, 60, 900, 255);
    chkWallpaper = new QCheckBox(this);
    chkWallpaper->setObjectName(QStringLiteral("chkWallpaper"));
    chkWallpaper->setToolTip(QStringLiteral(" Change Windows Wallpaper automatically "));
    placeInTwips(chkWallpaper, 960, 40, 300, 255);

    Label18 = new QLabel(QStringLiteral("Period"), this);
    Label18->setObjectName(QStringLiteral("Label18"));
    placeInTwips(Label18, 60, 390, 600, 255);
    cboWallpaper = new QComboBox(this);
    cboWallpaper->setObjectName(QStringLiteral("cboWallpaper"));
    cboWallpaper->setToolTip(QStringLiteral("The Startup Category"));
    cboWallpaper->setEditable(true);
    cboWallpaper->addItems({QStringLiteral("  "), QStringLiteral("Daily"), QStringLiteral("Weekly"),
                            QStringLiteral("Fortnightly"), QStringLiteral("Monthly"),
                            QStringLiteral("Quarterly"), QStringLiteral("Half Yearly"),
                            QStringLiteral("Annually")});
    placeInTwips(cboWallpaper, 960, 360, 1560, 315);
    Form_Load();
}

void frmWallpaperSetup::Form_Load() {
    chkWallpaper->setChecked(ReadBoolSetting(QStringLiteral("Wallpaper"), QStringLiteral("False")));
    cboWallpaper->setEditText(ReadSetting(QStringLiteral("WallpaperPeriod"), QString()));
}

bool frmWallpaperSetup::Form_Unload() {
    const auto failure = WriteIniValues(
        SettingsFilePath,
        {{QStringLiteral("Settings"), QStringLiteral("Wallpaper"),
          chkWallpaper->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")},
         {QStringLiteral("Settings"), QStringLiteral("WallpaperPeriod"),
          cboWallpaper->currentText()}});
    return MayCloseAfterSettingsWrite(failure, windowTitle());
}

void frmWallpaperSetup::done(int result) {
    // A failed save keeps the window open with what was typed.
    if (Form_Unload())
        QDialog::done(result);
}
