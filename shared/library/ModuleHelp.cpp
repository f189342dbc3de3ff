#include "shared/library/ModuleHelp.h"

#include "platform/services/ProgramFolder.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/frmModuleInformation.h"

#include <map>
#include <utility>
#include <vector>

namespace {

struct ModuleText {
    int module;
    std::vector<const char*> lines;
};

// Each paragraph line as the main screen prints it, leading blank included.
const std::vector<ModuleText>& moduleTexts() {
    static const std::vector<ModuleText> texts = {
        {0,
         {" Record all of your engagements, meetings, or appointments in this section.",
          " You can be reminded by a message and/or a beep. See the setup area"}},
        {1, {" Record or Schedule your Bills in this this section"}},
        {2,
         {" Record anything worth remembering here including Birthdays,",
          " Anniversaries, your Golf Club competitions, Dates of Interest, etc"}},
        {3,
         {" This option will display all of the APPOINTMENTS, BILLS and EVENTS",
          " that need to be reminded. You can select what to be displayed in the Setup", " area."}},
        {4,
         {" This excellent contact manager even has a photo album for each contact,",
          " with slideshow, thumbnails, Business Card and booklet printing, Outlook",
          " integration, Category listings and so much more."}},
        {5, {" This reminder section will remind you to back up your important files"}},
        {6,
         {" You can profile with pictures, your favourite people. Ideal for your childrens",
          " achievements, family members, your friends, your sports team,",
          " your class members or famous people from movie stars to politicians. "}},
        {7,
         {" Record your very personal reference, thoughts and secrets in this",
          " double passworded secure database."}},
        {8,
         {" Enter all of your usernames and passwords in this SECURE section.",
          " Great for all your many internet logon sites.",
          " You will never forget a username and/or password again."}},
        {9,
         {" Record your problems and solutions for unlimited categories",
          " in this handy database."}},
        {10, {" Enter things requiring your personal attention"}},
        {11, {" Record all of your NOTES in this section"}},
        {12,
         {" Throw away the shoe box accounting and use this mini accounting",
          " package for both home and/or business."}},
        {13, {" Record you Gardening activities with pictures in this section."}},
        {14, {" Enter your BOOKS collection into this section with pictures"}},
        {15, {" Enter your MOVIE collection and/or MOVIES seen in this", " section with pictures"}},
        {16, {" Enter your MUSIC collection into this section with pictures"}},
        {17,
         {" Keep expenses, pictures and log books of your ",
          " private and/or business Motor Vehicles"}},
        {18,
         {" Record your personal assets here with serial numbers, current storage",
          " location and pictures. Store the printout in a safe place for reference,",
          " in case of a claim."}},
        {19, {" Record you Golf scores and achievements here with pictures"}},
        {20,
         {" Record your favourite RECIPES with pictures in this section.",
          " It also links with the SHOPPING list."}},
        {21,
         {" List your your shopping needs, print them out and taken them with you",
          " shopping, keep them on the fridge for easy additions.",
          " Also links to the Recipe section"}},
        {22,
         {" This module will allow you to record all of your gift purchases and/or",
          " ideas for individuals and family members. Excellent for calculating ",
          " the amount spent on each person. Also includes a card mailing manager."}},
        {25, {" Create an Invoice in this section."}},
        {223, {" Record all of your income and issue a basic invoices in this section."}},
    };
    return texts;
}

// The help file of a module that has one file whatever the record kind.
const std::map<QString, const char*>& helpFilesByCategory() {
    static const std::map<QString, const char*> files = {
        {QStringLiteral("A"), "INFOAPPOINTS.RTF"},  {QStringLiteral("B"), "INFOBILLS.RTF"},
        {QStringLiteral("E"), "INFOEVENTS.RTF"},    {QStringLiteral("F"), "INFOBACKUP.RTF"},
        {QStringLiteral("I"), "INFOASSET.RTF"},     {QStringLiteral("J"), "INFOJOURNAL.RTF"},
        {QStringLiteral("K"), "INFOBOOKS.RTF"},     {QStringLiteral("L"), "INFOPROFILE.RTF"},
        {QStringLiteral("M"), "INFOGIFTS.RTF"},     {QStringLiteral("N"), "INFONOTES.RTF"},
        {QStringLiteral("O"), "INFOHEALTH.RTF"},    {QStringLiteral("P"), "INFOCONTACTS.RTF"},
        {QStringLiteral("Q"), "INFOSPORT.RTF"},     {QStringLiteral("R"), "INFORECIPE.RTF"},
        {QStringLiteral("U"), "INFOMUSIC.RTF"},     {QStringLiteral("V"), "INFOMOVIES.RTF"},
        {QStringLiteral("W"), "INFOPASSWORDS.RTF"}, {QStringLiteral("Y"), "INFOHOWTO.RTF"},
        {QStringLiteral("Z"), "INFOGARDEN.RTF"},    {QStringLiteral("MV"), "INFOVEHICLE.RTF"},
    };
    return files;
}

// The help file of a view whose file follows the record kind.
const char* helpFileByKind(const QString& category, const QString& kind) {
    static const std::map<std::pair<QString, QString>, const char*> files = {
        {{QStringLiteral("All"), QStringLiteral("A")}, "INFOAPPOINTS.RTF"},
        {{QStringLiteral("All"), QStringLiteral("B")}, "INFOBILLS.RTF"},
        {{QStringLiteral("All"), QStringLiteral("E")}, "INFOEVENTS.RTF"},
        {{QStringLiteral("EX"), QStringLiteral("E")}, "INFOBILLENTER.RTF"},
        {{QStringLiteral("EX"), QStringLiteral("P")}, "INFOBILLPAY.RTF"},
        {{QStringLiteral("IN"), QStringLiteral("E")}, "INFOINCOME.RTF"},
    };
    const auto found = files.find({category, kind});
    return found == files.end() ? nullptr : found->second;
}

bool helpFollowsKind(const QString& category) {
    return category == QLatin1String("All") || category == QLatin1String("EX") ||
           category == QLatin1String("IN");
}

} // namespace

QString ModuleHelpFileName(const QString& category, const QString& kind) {
    // The accounts setup and the invoice have their own help in every view.
    if (kind == QLatin1String("X"))
        return QStringLiteral("INFOACCOUNTSSETUP.RTF");
    if (kind == QLatin1String("1"))
        return QStringLiteral("INFOINVOICE.RTF");
    if (helpFollowsKind(category)) {
        const char* file = helpFileByKind(category, kind);
        return file ? QLatin1String(file) : QString();
    }
    const auto found = helpFilesByCategory().find(category);
    return found == helpFilesByCategory().end() ? QString() : QLatin1String(found->second);
}

void ShowModuleHelp() {
    const QString name = ModuleHelpFileName(CurrentCategory, RecordKind);
    if (!name.isEmpty())
        ShowInformationFile(resolveFileIgnoringCase(programFile(name)));
}

QString ModuleDescription(int module) {
    for (const ModuleText& text : moduleTexts()) {
        if (text.module != module)
            continue;
        QStringList lines;
        for (const char* line : text.lines)
            lines << QLatin1String(line);
        return lines.join(QStringLiteral("\r\n"));
    }
    return {};
}
