#pragma once

// A window as the record windows lay out their rich text: the toolbar TB over
// two rich-text boxes and a plain text box, shown and active, the first box focused.

#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

class RichTextTestWindow : public QWidget {
public:
    RichTextTestWindow() {
        auto* layout = new QVBoxLayout(this);
        TB = new RichTextToolbar(this);
        txtNotes = new RichTextBox(this);
        txtNotes->setObjectName("txtNotes");
        txtOther = new RichTextBox(this);
        txtOther->setObjectName("txtOther");
        txtTitle = new QLineEdit(this);
        layout->addWidget(TB);
        layout->addWidget(txtNotes);
        layout->addWidget(txtOther);
        layout->addWidget(txtTitle);
        resize(520, 360);
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        focus(txtNotes);
    }

    void focus(QWidget* control) {
        control->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    // Selects characters [from, to) of the focused rich-text box.
    void select(QTextEdit* box, int from, int to) {
        QTextCursor cursor(box->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }

    bool pressed(int index) const { return TB->button(index)->isChecked(); }
    bool enabled(int index) const { return TB->button(index)->isEnabled(); }

    RichTextToolbar* TB;
    RichTextBox* txtNotes;
    RichTextBox* txtOther;
    QLineEdit* txtTitle;
};

// The character format at a position of a box (of the character after it).
inline QTextCharFormat formatAt(const QTextEdit* box, int position) {
    QTextCursor cursor(box->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}
