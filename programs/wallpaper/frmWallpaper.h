#pragma once

#include <QMainWindow>
#include <QSizeF>

class QAction;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

// The size, in twips, at which the preview shows a picture of the given size
// in a box of the given size: its own size when it fits, else reduced with
// its proportions kept. A picture is never enlarged.
QSizeF FitPreviewSize(QSizeF picture, QSizeF box);

// The wallpaper changer's window: a drive, folder and file browser, the
// preview, the list of pictures for the automatic change and the command
// that makes the previewed picture the wallpaper.
class frmWallpaper final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmWallpaper(QWidget* parent = nullptr);

    // Points the settings at the program folder and shows the list.
    void Form_Load();

    void LoadWallpaperList();
    // False, after saying so, when the list file could not be written.
    bool SaveWallpaperList();
    void SizePic();
    void ShowPreviewPicture(const QString& path, double left, double top, double width,
                            double height);

    // The browser's handlers.
    void Drive1_Change();
    void Dir1_Change(const QString& folder);
    void File1_Click();
    void cmdAdd_Click();
    void cmdAll_Click();
    // The list's handlers.
    void lstAuto_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdRandom_Click();
    void cmdCurrent_Click();
    void cmdSetWallpaper_Click();
    void picImage_Click();
    void Image1_Click();
    void mnuSetup_Click();

    // The folder Dir1 shows.
    QString Dir1Path() const;
    QStringList listEntries() const;

    QComboBox* Drive1;
    QTreeView* Dir1;
    QListWidget* File1;
    QPushButton* cmdAll;
    QPushButton* cmdAdd;
    QLabel* lblInfo;
    QLabel* picImage;
    QLabel* Label3;
    QPushButton* cmdCurrent;
    QListWidget* lstAuto;
    QLabel* Label1;
    QLabel* lblFiles;
    QLabel* Image1;
    QPushButton* cmdRemoveAll;
    QPushButton* cmdRemove;
    QPushButton* cmdRandom;
    QPushButton* cmdSetWallpaper;
    QAction* mnuSetup;

    // The picture last selected or previewed, and the previewed picture
    // that the set command makes the wallpaper (empty when the preview
    // shows none).
    QString SelectedPicture;
    QString HeldPicture;
    QString WallpaperListFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBrowser(QWidget* page);
    void buildList(QWidget* page);
    void Form_Resize();
    void preview(const QString& path);
    void clearPreview();
    void FitPreviewPicture(const QString& path);
    void showFolder(const QString& folder);
    QString File1Path(int row) const;
    int listedRow(const QString& path) const;
    void appendEntry(const QString& path);
    void selectEntry(int row);
    void showCount();

    QGroupBox* fraDrive;
    QGroupBox* fraPath;
    QGroupBox* fraFile;
    QGroupBox* fraList;
    QFileSystemModel* folders_;
    QSizeF previewBox_; // twips, as last given to ShowPreviewPicture
    QString folder_;
};
