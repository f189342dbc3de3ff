#pragma once

// Small services of the desktop: which programs stand in for the office
// programs the suite can use, and a see-through text box.

#include <QString>

class QUrl;
class QWidget;
struct MailDraft;

inline constexpr short WordProcessorApp = 0;
inline constexpr short OutlookApp = 4;

// The word processor: the desktop's application for RTF files, else the
// first known word processor on the program folder or PATH; empty when none
// is installed.
QString WordProcessorPath();
// WordProcessorPath, saying in a message that none was found when empty.
QString FindWordProcessor();
// Opens the desktop's mail program on a new mail; where none can be
// started, a message says so.
void StartMailProgram();
// Hands the draft to the desktop's mail program; false, with
// StartMailProgram's message, when none took it.
bool SendToMailProgram(const MailDraft& draft);
// Opens a web page or mail link with the desktop; false when nothing opened
// it, and a message says so: StartMailProgram's for a mail link, the
// address to open by hand for a page.
bool OpenWebAddress(const QUrl& url);

// WordProcessorApp: a word processor is installed; OutlookApp: the Outlook
// stand-in opens its store. Any other number, and any failure, gives false.
bool DetectOfficeApps(short app);

// The box draws no background of its own, so what lies under it shows
// through; it still takes the mouse. A null widget is ignored.
void MakeWindowTransparent(QWidget* box);
