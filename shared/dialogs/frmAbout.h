#pragma once

#include <QDialog>
#include <QLine>

#include <array>

class QLabel;
class QPlainTextEdit;
class RichTextBox;

// The About window: the program's name, major version and build, the years
// line, the disclaimer, the suite's product sheet "VelmoReminderPro.RTF" when
// the program folder holds it, and a banner that opens the maker's web site.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLabel* lblVersion;
    std::array<QLine, 2> Line1; // the etched rule: 0 white below, 1 grey above
    QLabel* picIcon;
    QPlainTextEdit* txtDisclaimer;
    RichTextBox* rtbProducts;

public Q_SLOTS:
    void picIcon_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
};

// The maker's web site that the banner opens.
extern const char* const MakerWebAddress;
// The maker's copyright line, as the banner and the report footers show it.
extern const char* const MakerCopyrightLine;
