#pragma once

#include <QString>

class FlatTreeView;
class QWidget;

// The program's product name and major version, as its title bar and its
// printouts name it ("Velmo Contacts 1").
QString ProductTitle();

// Set whenever EscapePressed has asked its question; the searches over the
// drives reset it when they begin and stop when they find it set.
extern bool EscapeQuestionAsked;

// For long loops on the user-interface thread: lets pending input through and
// tells whether the user pressed Esc meanwhile. Every other key reaches its
// window as usual. With a prompt, the user is asked (Yes/No) whether to stop.
bool EscapePressed(const QString& prompt);

// False only when the file, its folder or its drive is missing.
bool FileExists(const QString& path);

// Takes back the last edit of a text box.
void UndoEdit(QWidget* control);

// Opens the user's e-mail program on a new mail to the address a text box
// holds, when it holds an "@". Addresses with line breaks or other control
// characters are refused; the address goes to the mail compose routine as
// one recipient, so it adds no header or attachment.
void OpenMailTo(QWidget* control);

// The path handed to other programs: the path itself when it exists, else empty.
QString ShortPathName(const QString& path);

// Empties every text box and combo box of the form.
void ClearFormFields(QWidget* form);

// Selects and reveals the first node of the form's tree "TreeView" whose tag is
// the key (case counting), visiting nodes in tree order; the first node when
// none matches; nothing on an empty tree.
void SelectTreeNodeByTag(QWidget* form, const QString& key);

// Selects the first node of the tree, in tree order, whose tag is the key
// (case counting) and scrolls it to the top of the tree's window; returns
// false and leaves the tree alone when no node has the key. No click runs.
bool ShowTreeNodeByTag(FlatTreeView* tree, const QString& key);

// Called by the picture-file dialog when it loads; nothing to prepare.
void PrepareForm(QWidget* form);

// The text with every character of the set replaced by a blank, then trimmed.
QString BlankOutChars(const QString& text, const QString& characters);

// The text with every character of the set replaced by the first character
// of the replacement (left in place when it is empty), then trimmed of
// blanks; its length never changes otherwise. The suite
// stores typed apostrophes as back-quotes: ReplaceChars(text, "'", "`").
QString ReplaceChars(const QString& text, const QString& characters, const QString& replacement);
