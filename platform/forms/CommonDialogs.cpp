/*
 * Lets the user choose a font or a colour and keeps the choice in the control's properties.
 * ShowFont and ShowColor hand the current properties to the service that CommonDialogSeam supplies
 * and write the answer back only if there is one. The service defined here opens Qt dialogs, with
 * the font dialog wrapped in a window that adds a colour list. Colours travel as VB numbers and
 * become a QColor only where Qt needs one.
 */
#include "platform/forms/CommonDialogs.h"

#include "platform/forms/DialogOwner.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// The sixteen colours the font dialog offers, as VB's QBColor numbers them.
const QList<QPair<QString, long>> kFontColors = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF}};

QFont fontOf(const FontChoice& choice) {
    QFont font(choice.name);
    // A size of 0, the default of FontChoice, keeps Qt's own default size, since Qt accepts only
    // point sizes above 0.
    if (choice.size > 0)
        font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setStrikeOut(choice.strikethru);
    font.setUnderline(choice.underline);
    return font;
}

// The font dialog with a colour list beside the effects, as the flags ask.
class FontDialog : public QDialog {
public:
    // Of the flags only cdlCFEffects has a say here; the screen and printer font flags change
    // nothing.
    FontDialog(const FontChoice& initial, int flags, const QString& title)
        : QDialog(DialogOwner()) {
        setWindowTitle(title.isEmpty() ? tr("Font") : title);
        // A design name (Arial) stands for an installed family, which the
        // dialog's list knows.
        QFont font = fontOf(initial);
        font.setFamily(QFontInfo(font).family());
        fonts_ = new QFontDialog(font, this);
        // The outer dialog brings its own buttons, and a native font dialog could not be embedded
        // in its layout.
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // Inside this dialog, not a window of its own that nobody shows.
        fonts_->setWindowFlags(Qt::Widget);
        // Changing the window flags hides a widget, so it has to be made visible again after that.
        fonts_->setVisible(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        colors_ = new QComboBox(this);
        for (const auto& [name, value] : kFontColors) {
            QPixmap swatch(16, 12);
            // A VB colour keeps red in its lowest byte, so Red is 0x0000FF and has to be converted
            // before painting.
            swatch.fill(colorFromVb(value));
            colors_->addItem(QIcon(swatch), tr(name.toLatin1().constData()),
                             static_cast<qlonglong>(value));
        }
        // A colour outside the sixteen, such as 0x123456, gets an entry of its own; accepting the
        // dialog without touching the list then returns it unchanged.
        if (colors_->findData(static_cast<qlonglong>(initial.color)) < 0) {
            QPixmap swatch(16, 12);
            swatch.fill(colorFromVb(initial.color));
            colors_->addItem(QIcon(swatch), tr("Custom"), static_cast<qlonglong>(initial.color));
        }
        colors_->setCurrentIndex(colors_->findData(static_cast<qlonglong>(initial.color)));
        if (flags & cdlCFEffects) {
            auto* form = new QFormLayout;
            form->addRow(tr("Colour:"), colors_);
            layout->addLayout(form);
        } else {
            // The hidden list keeps the initial colour selected, so choice() hands that colour
            // back when the effects are not offered.
            colors_->hide();
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    FontChoice choice() const {
        const QFont font = fonts_->currentFont();
        // Filled by position, so the order has to follow the members of FontChoice. The name is
        // that of the family chosen in the dialog, which may differ from the design name passed
        // in.
        return {font.family(),
                font.pointSizeF(),
                font.bold(),
                font.italic(),
                font.strikeOut(),
                font.underline(),
                static_cast<long>(colors_->currentData().toLongLong())};
    }

private:
    QFontDialog* fonts_;
    QComboBox* colors_;
};

class QtCommonDialogs final : public CommonDialogService {
public:
    std::optional<FontChoice> chooseFont(const FontChoice& initial, int flags,
                                         const QString& title) override {
        FontDialog dialog(initial, flags, title);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.choice();
    }

    std::optional<long> chooseColor(long initial) override {
        const QColor color = QColorDialog::getColor(colorFromVb(initial), DialogOwner());
        // Qt reports a cancelled colour dialog by an invalid colour.
        if (!color.isValid())
            return std::nullopt;
        return vbFromColor(color);
    }
};

} // namespace

template <> CommonDialogService& Seam<CommonDialogService>::defaultInstance() {
    // Created at the first request and shared by every later one.
    static QtCommonDialogs dialogs;
    return dialogs;
}

bool CommonDialog::ShowFont() {
    // Also filled by position: a member added to FontChoice or moved within it has to be followed
    // here and in the assignments below.
    const FontChoice initial{FontName,       FontSize,      FontBold, FontItalic,
                             FontStrikethru, FontUnderLine, Color};
    const auto chosen = CommonDialogSeam::get().chooseFont(initial, Flags, DialogTitle);
    // Leaves before any assignment, so a cancelled dialog changes no property.
    if (!chosen)
        return false;
    FontName = chosen->name;
    FontSize = chosen->size;
    FontBold = chosen->bold;
    FontItalic = chosen->italic;
    FontStrikethru = chosen->strikethru;
    FontUnderLine = chosen->underline;
    Color = chosen->color;
    return true;
}

bool CommonDialog::ShowColor() {
    const auto chosen = CommonDialogSeam::get().chooseColor(Color);
    if (!chosen)
        return false;
    // ShowFont uses the same property, so a colour picked here is the one the font dialog starts
    // with next.
    Color = *chosen;
    return true;
}
