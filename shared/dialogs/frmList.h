#pragma once

// The list window: a list in report view that the caller fills (caption,
// columns, rows), shown modally; a click on the list closes it.

#include <QDialog>

class QTreeWidget;

class frmList : public QDialog {
    Q_OBJECT
public:
    explicit frmList(QWidget* parent = nullptr);

    // Hidden until the caller has filled it and shows it.
    QTreeWidget* lvList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list fills the window's inner area.
    void fitList();
};
