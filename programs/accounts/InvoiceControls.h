#pragma once

// The small builders the invoice window and its payment window place their
// controls with, in twips.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

namespace invoicecontrols {

inline QLabel* boldLabel(QWidget* parent, const QString& text, QRect twips) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

template <class Control> Control* placed(QWidget* parent, const char* name, QRect twips) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twips);
    return control;
}

} // namespace invoicecontrols
