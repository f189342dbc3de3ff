#pragma once

// Coloured runs written as one line for tables of cases: each run opens with
// its mark ("<N>" the bold name, "<A>" the blue address, "<L>" a red label,
// "<V>" a black value) and "|" stands for a line break.

#include "programs/contacts/ContactDetailsText.h"

#include <QString>

// Runs of one format in a row read as one.
inline QString MarkedRuns(const TextRuns& runs) {
    QString marked;
    QString lastMark;
    for (const TextRun& run : runs) {
        QString mark;
        if (run.bold && run.points == 9 && run.colour == DetailsValueColour)
            mark = QStringLiteral("<N>");
        else if (run.bold || run.points != 8.25)
            mark = QStringLiteral("<?>");
        else if (run.colour == DetailsAddressColour)
            mark = QStringLiteral("<A>");
        else if (run.colour == DetailsLabelColour)
            mark = QStringLiteral("<L>");
        else if (run.colour == DetailsValueColour)
            mark = QStringLiteral("<V>");
        else
            mark = QStringLiteral("<?>");
        if (mark != lastMark)
            marked += mark;
        lastMark = mark;
        marked += QString(run.text).replace(u'\n', u'|');
    }
    return marked;
}
