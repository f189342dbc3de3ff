#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

// The automatic change on or off and its period, read when the window opens
// and written when it closes.
class frmWallpaperSetup final : public QDialog {
    Q_OBJECT
public:
    explicit frmWallpaperSetup(QWidget* parent = nullptr);

    QLabel* Label17;
    QCheckBox* chkWallpaper;
    QLabel* Label18;
    QComboBox* cboWallpaper;

protected:
    void done(int result) override;

private:
    void Form_Load();
    // False when the settings file refused the write and the user keeps the
    // window open.
    bool Form_Unload();
};
