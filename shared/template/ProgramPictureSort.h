#pragma once

// A record program's picture overview: the all-pictures view of a record's
// album, under the program's window name, caption and sizes.

#include "shared/pictures/frmPictureSort.h"
#include "shared/template/RecordPrograms.h"

#include <memory>

// The overview of record recordId's album (of CurrentCategory), captioned
// with the row's caption followed by the record's name.
std::unique_ptr<frmPictureSort> ProgramPictureSort(const RecordProgram& program, int recordId,
                                                   const QString& recordName,
                                                   QWidget* parent = nullptr);

// The opener: the overview shown modally; nothing for a program without one.
void ShowPictureOverview(const RecordProgram& program, int recordId, const QString& recordName,
                         QWidget* parent = nullptr);
