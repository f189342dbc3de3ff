#pragma once

// The state of the sticky-note program that its windows share, its own
// settings file velmostickynotes.ini, and the routines more than one of its
// windows runs.

#include "platform/vb/WholeFile.h"

#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

// program folder + "/velmostickynotes.ini"
extern QString StickySettingsFile;
// True when ContactsDBPath named an existing file at start.
extern bool ContactSearchOn;
// EmailSmall: the small mail pop-up is used.
extern bool SmallPopup;
// The reminder text window shows the month's list.
extern bool InfoWindowShown;
// The animation the large mail pop-up showed last (1 to 4; 0 at start).
extern int LastAnimation;

// Keys of velmostickynotes.ini, section Settings.
QString ReadStickySetting(const QString& key, const QString& defaultValue);
// Writes the keys and values in one replace of the file: nothing when done,
// else why not.
std::optional<FileWriteFailure>
WriteStickySettings(const std::vector<std::pair<QString, QString>>& values);
// A truth word in any case, or a number; anything else reads as the default.
bool ReadStickyFlag(const QString& key, bool defaultValue);
// A size or position in twips: the leading number of the text (0 for none).
double ReadStickyTwips(const QString& key, const QString& defaultValue);

// Where the note and its docked card stand after a tick of keeping them on
// the screen, all in pixels of the screen.
struct NotePlacement {
    QRect note;
    QRect card; // null when no card is shown
};

// The note (its frame) kept inside the screen's area: a shown card docked
// right under it, the note lifted so both end at the bottom; a note taller
// than the area ends at its top, one wider at its left.
NotePlacement KeepNoteOnScreen(const QRect& note, const QSize& card, const QRect& area);

// One look at the unread mail: while there is some, the chosen pop-up shows
// on top; without any, an open pop-up hides; no mailbox, nothing happens.
void CheckOutlookMail();

// The product's web page, which the logos open.
void OpenProductPage(QWidget* window);
// The product's logo: a label with a hand pointer; the window opens the
// product's page when it is clicked.
QLabel* ProductLogo(QWidget* window, int points);
