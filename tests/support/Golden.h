#pragma once

#include <QString>

// Compares a text with a golden file of the source tree (its path relative
// to the tree's top); VELMO_UPDATE_GOLDEN=1 rewrites the file instead. The
// files are Latin-1, as the pages and scripts the programs write.
void expectGolden(const QString& text, const QString& relativePath);

// A file the program wrote into the folder, its path made neutral: the
// folder's file address becomes "file://FOLDER" and its path "FOLDER".
QString neutralFileText(const QString& folder, const QString& name);
