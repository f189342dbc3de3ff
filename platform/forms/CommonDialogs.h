#pragma once

#include "platform/vb/Seam.h"

#include <QObject>
#include <QString>

#include <optional>

// Flags of the font dialog the suite sets: screen and printer fonts, and the
// effects (strike-through, underline, colour).
enum : int { cdlCFScreenFonts = 0x1, cdlCFPrinterFonts = 0x2, cdlCFEffects = 0x100 };

// A font as the font dialog shows and returns it; the colour is a VB colour value.
struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    bool underline = false;
    long color = 0;
    bool operator==(const FontChoice&) const = default;
};

// The font and colour dialogs: real dialogs in the program, a scripted double in tests.
class CommonDialogService {
public:
    virtual ~CommonDialogService() = default;
    // std::nullopt when the user cancels. An empty title leaves the dialog's own.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, int flags,
                                                 const QString& title) = 0;
    virtual std::optional<long> chooseColor(long initial) = 0;
};

using CommonDialogSeam = Seam<CommonDialogService>;

// A window's common dialog control. Its properties keep their values from one
// use to the next; a cancelled dialog leaves them as they were.
class CommonDialog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int Flags = 0;
    QString DialogTitle; // of the font dialog; empty: the dialog's own
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderLine = false;
    long Color = 0;

    // Both return false when the user cancels.
    bool ShowFont();
    bool ShowColor();
};
