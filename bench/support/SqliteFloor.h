#pragma once

// The SQLite floor of a program's path: the plain statements the path needs,
// prepared once and stepped through the SQLite C API alone on the program's
// own file, with the engine's text comparison and functions registered and
// the file read through memory as every connection of the program has them. Set beside the path's
// own bench, it shows how much of the path is the database's work.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <vector>

struct FloorStatement {
    QByteArray sql;               // SQLite's own dialect
    std::vector<QVariant> params; // texts and whole numbers, bound in order
};

// Each iteration steps every statement through all its rows, in order.
void MeasureSqliteFloor(benchmark::State& state, const QString& path,
                        const std::vector<FloorStatement>& statements);
