/*
 * Lets the user pick one of three kinds of entry and opens the record editor for it. The table
 * kKinds drives both ends: the constructor makes a radio button per row, and the OK click turns
 * the checked button back into its row. That row supplies RecordKind and the record source for
 * OpenNewRecordEditor, and the caller's callback runs last.
 */
#include "programs/reminder/frmNewEntry.h"

#include "platform/forms/Twips.h"
#include "programs/reminder/editor/RecordEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

// Held as a function object, so another opener can be put in its place. When it is empty, OK still
// closes the dialog and runs the callback.
std::function<void(const QString& recordSource)> OpenNewRecordEditor = OpenNewRecordEditorWindow;

namespace {
struct EntryKind {
    const char* caption;
    const char* kind;
    const char* recordSource;
};
// The row order is the button order, and both loops below count to 3, as does the array
// optCategory. A new kind needs all of these changed together.
const EntryKind kKinds[] = {
    {"Appointment", "A", "Select * FROM [APPOINTMENTS]"},
    {"Bill", "B", "Select * FROM [BILLS]"},
    {"Event", "E", "Select * FROM [EVENTS]"},
};
} // namespace

frmNewEntry::frmNewEntry(std::function<void()> afterwards, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      afterwards_(std::move(afterwards)) {
    setObjectName(QStringLiteral("frmNewEntry"));
    setWindowTitle(QStringLiteral("Select Category"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 10));

    lblInfo = new QLabel(QStringLiteral("Your current selected display is All Reminders, "
                                        "therefore you will need to select an individual "
                                        "category to add a new entry!"),
                         this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    lblInfo->setStyleSheet(QStringLiteral("color: #0000FF;"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    // The designed 2820 x 1860 twips, grown where the fonts need more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblInfo->setFixedWidth(twipsToPixels(2820) + 40);
    layout->addWidget(lblInfo, 0, 0, 1, 2);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 3; ++i) {
        optCategory[i] = new QRadioButton(QLatin1String(kKinds[i].caption), this);
        optCategory[i]->setObjectName(QStringLiteral("optCategory%1").arg(i));
        optCategory[i]->setFont(bold);
        layout->addWidget(optCategory[i], i + 1, 0);
    }
    optCategory[0]->setChecked(true);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdOK->setIconSize(QSize(32, 32));
    cmdOK->setToolTip(QStringLiteral("OK"));
    cmdOK->setFixedSize(twipsToPixels(795), twipsToPixels(750));
    layout->addWidget(cmdOK, 1, 1, 3, 1, Qt::AlignCenter);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewEntry::cmdOK_Click);
}

void frmNewEntry::cmdOK_Click() {
    const EntryKind* chosen = &kKinds[0];
    for (int i = 0; i < 3; ++i)
        if (optCategory[i]->isChecked())
            chosen = &kKinds[i];
    // Set before the opener is called, because the editor takes the kind of the new record from
    // it.
    RecordKind = QLatin1String(chosen->kind);
    if (OpenNewRecordEditor)
        OpenNewRecordEditor(QLatin1String(chosen->recordSource));
    // With WA_DeleteOnClose, Qt deletes the dialog later from the event loop, so afterwards_ can
    // still be used after close().
    close();
    if (afterwards_)
        afterwards_();
}
