#pragma once

#include <QDialog>
#include <QStringList>

class CommonDialog;
class PictureBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

// The picture of the record a program shows (its cards, its record page);
// the program's own state, which the picture and sound file dialog neither
// reads nor writes.
extern QString SelectedFilePath;

// The picture and sound file dialog. Its caption is the mode the caller sets
// ("Contact Picture", "Cal Pic" ...; empty for the viewer); the mode chooses
// the filter, the start folder and the picture folder. It also plays a
// record's album as a slide show. The record programs' build derives from it.
class frmDataPath : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog for the caller's file.
    explicit frmDataPath(const QString& callerFile, QWidget* parent = nullptr);

    // The file the caller stores after the dialog: after Apply the chosen
    // file (the no-picture file when it is missing), after Remove empty;
    // closed any other way, the caller's file, unless a picture was browsed
    // or found meanwhile.
    const QString& chosenFile() const { return chosenFile_; }

    // Both path labels show the caller's file (empty when it is blank).
    void setCurrentFile(const QString& path);
    // The viewer of the picture sorter, the thumbnails and the import: no
    // choice can be made, colour and information stay.
    void setViewerMode(const QString& path);

    // Lists the existing pictures of the record's album (and of the rows
    // that carry the record's name, where the album keeps names) and starts
    // the show, the caller's file small beside the slides.
    void GetSlideShowFiles(QWidget* caller, double recordId, const QString& recordName = {});
    // The picture's tool tip and whether a click opens the image editor.
    void GetTipInfo();
    // Apply's hand-over: the selected file (the no-picture file when it is
    // missing) becomes the chosen file.
    virtual void AllotPictures();
    void ShowSlide();

    QFrame* panInfo1;
    QLabel* SSPanel2;
    QLabel* lblTitle[2];
    QLabel* lblCurrentPath;
    QLabel* lblSelectedPath;
    PictureBox* picImage;
    PictureBox* picHidden;
    QPlainTextEdit* txtCaption;
    QToolButton* cmdTransfer;
    QToolButton* cmdInfo;
    QToolButton* cmdAutoSearch;
    QGroupBox* fraAutoSearch;
    QComboBox* Drive1;
    QLabel* Label1;
    QToolButton* cmdSearch;
    QToolButton* cmdRemove;
    QToolButton* cmdApply;
    QToolButton* cmdSound;
    QPushButton* cmdColor;
    QLabel* lblInfo;
    CommonDialog* CommonDialog1;
    QFrame* panSlide;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;
    QPushButton* cmdAuto;
    QLabel* lblNum;
    // The slide duration in seconds, shown when the caller asks for it.
    QFrame* panDuration;
    QComboBox* cboDuration;
    QTimer* Timer1;
    PictureBox* Picture1;

    QStringList SlideFiles;
    QStringList SlideCaptions;
    int SlideCount = 0;
    int CurrentSlide = 0;

public Q_SLOTS:
    void cmdSearch_Click();
    void cmdApply_Click();
    void cmdRemove_Click();
    virtual void cmdInfo_Click();
    void cmdColor_Click();
    void cmdTransfer_Click();
    virtual void cmdAutoSearch_Click();
    void picImage_Click();
    void Timer1_Timer();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdAuto_Click();
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Looks for the current path's file name over the volumes, in order.
    void runDriveSearch(const QStringList& volumes);

    // The file shown and handed back.
    QString chosenFile_;

private:
    void layoutForm();
    void showPicture(double left, double top, double width, double height);
    void displayRule();
    void centrePicture();
    void setBackColour(long colour);
    void showSearchBanner(const QString& text);
    double innerWidth() const;
    double innerHeight() const;

    const QString callerFile_;
    bool pictureChosen_ = false;
    double captionLeft_ = 1700;
    double captionHeight_ = 925;
    double captionTop_ = 0;
    double captionWidth_ = 0;
};

// Shows the picture in the dialog as a viewer and waits until it is closed.
void ShowPictureViewer(const QString& path);
