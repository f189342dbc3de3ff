#include "programs/reminder/frmInformation.h"

#include "shared/library/RichTextBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

frmInformation::frmInformation(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmInformation"));
    txtInfo = new RichTextBox(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->move(0, 0);
    picImage = new QLabel(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setFixedSize(40, 40);
    picImage->hide();
    cmdAlerts = new QPushButton(picImage);
    cmdAlerts->setObjectName(QStringLiteral("cmdAlerts"));
    cmdAlerts->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    cmdAlerts->setIconSize(QSize(32, 32));
    cmdAlerts->setFlat(true);
    cmdAlerts->setGeometry(0, 0, 40, 40);
    cmdAlerts->hide();
}

void frmInformation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txtInfo->resize(size());
    if (windowTitle().toUpper() == QLatin1String("APPOINTMENT REMINDER"))
        picImage->show();
}
