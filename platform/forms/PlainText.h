#pragma once

class QCoreApplication;
class QObject;

// Record text is never markup: from here on every label of the program (its
// windows' labels, the message and input boxes' prompts, the tooltips)
// shows its text as plain text, where a label would otherwise take any text
// that looks like markup ("<b>x</b>", "<img src=...>") as rich text. A
// label set to Qt::RichText (a caption of the program's own) keeps it. The
// result watches the labels; deleting it ends the watch.
QObject* ShowLabelsAsPlainText(QCoreApplication& application);
