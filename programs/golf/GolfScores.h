#pragma once

// The arithmetic of the score card: a round's variation from par and the
// averages of a golfer's complete rounds, apart from the window.

#include "platform/dao/Database.h"

#include <QString>

#include <cstdint>

// Par and score are stored as text and read by their leading number: " 4a"
// is 4, "" and "abc" are 0.
double RoundValue(const QString& text);

// score - par as the grid writes it before a row is saved (no rounding).
double TypedVariation(const QString& par, const QString& score);

// The totals of the rounds with both a par and a score (neither 0).
struct ScoreTotals {
    std::int64_t par = 0;
    std::int64_t score = 0;
    std::int64_t rounds = 0;

    // Counts one round; false (and nothing counted) when it is incomplete.
    bool add(double parValue, double scoreValue);
};

// The footers of the grid's COURSE, PAR, SCORE and VARIATION columns: all
// empty without a complete round; otherwise "Averages:", the average par and
// score rounded to whole numbers (halves away from zero) and their
// difference, which shows empty when it is 0.
struct ScoreFooters {
    QString course, par, score, variation;
    bool operator==(const ScoreFooters&) const = default;
};
ScoreFooters AverageFooters(const ScoreTotals& totals);

// The variation a complete round stores: score - par to two decimals;
// an incomplete round stores 0.
double StoredVariation(double parValue, double scoreValue);

// Rewrites the stored variation of the golfer's rounds whose value differs,
// in one transaction, and gives the totals of the complete rounds. An error
// of the engine leaves every round as it was and reaches the caller.
ScoreTotals RecalculateRounds(const dao::Database& db, int golferId);
