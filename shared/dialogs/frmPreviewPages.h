#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Set Pages": the range of pages the next print covers. OK takes all pages
// or the typed range; Cancel (or Esc) clears the range to 0 and 0, which
// prints nothing.
class frmPreviewPages final : public QDialog {
    Q_OBJECT
public:
    explicit frmPreviewPages(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> OPT_Pages;
    QLineEdit* TXT_From;
    QLineEdit* TXT_To;
    QLabel* LBL_To;
    QGroupBox* FRM_Control;
    QPushButton* CMD_OK;
    QPushButton* CDM_Cancel;

public Q_SLOTS:
    void CMD_OK_Click();
    void CDM_Cancel_Click();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boxEntered(QLineEdit* box);
    void boxLeft(QLineEdit* box);
};
