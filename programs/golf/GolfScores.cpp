/*
 * Turns par and score texts into numbers, variations and whole-number averages, and brings the
 * stored variations of a golfer's rounds into line. RecalculateRounds reads each row, counts it in
 * a ScoreTotals and writes back a variation that differs; AverageFooters takes such totals. A par
 * or score of 0 counts as missing, except in TypedVariation, which subtracts regardless.
 */
#include "programs/golf/GolfScores.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <cmath>

double RoundValue(const QString& text) {
    return vb::Val(text);
}

double TypedVariation(const QString& par, const QString& score) {
    return RoundValue(score) - RoundValue(par);
}

bool ScoreTotals::add(double parValue, double scoreValue) {
    if (parValue == 0 || scoreValue == 0)
        return false;
    // Whole numbers as the card keeps them, halves to even.
    score = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(score) + scoreValue));
    // The running total is rounded after each round, not once at the end: two pars of 72.5 give
    // 72, then 144.5 becomes 144, not 145.
    par = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(par) + parValue));
    ++rounds;
    return true;
}

double StoredVariation(double parValue, double scoreValue) {
    if (parValue == 0 || scoreValue == 0)
        return 0;
    return vb::Val(vb::Format(scoreValue - parValue, QStringLiteral("#####.##")));
}

ScoreFooters AverageFooters(const ScoreTotals& totals) {
    if (totals.rounds == 0)
        return {};
    const QString whole = QStringLiteral("#####");
    const auto average = [&](std::int64_t total) {
        // An average that formats empty (below one half) is 0.
        return static_cast<std::int64_t>(vb::Val(
            vb::Format(static_cast<double>(total) / static_cast<double>(totals.rounds), whole)));
    };
    // Each average is rounded before the subtraction: pars 72 and 73 average 73, scores 80 and 80
    // average 80, so the variation shown is 7, not 7.5.
    const std::int64_t par = average(totals.par);
    const std::int64_t score = average(totals.score);
    return {QStringLiteral("Averages:"), QString::number(par), QString::number(score),
            vb::Format(static_cast<double>(score - par), whole)};
}

ScoreTotals RecalculateRounds(const dao::Database& db, int golferId) {
    ScoreTotals totals;
    dao::InOneTransaction([&] {
        dao::Recordset rounds =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [GOLF] WHERE [IDNUM]=? ORDER BY [DATE]"),
                             dao::dbOpenDynaset, {dao::Value(golferId)});
        for (; !rounds.isEOF(); rounds.MoveNext()) {
            const double par = RoundValue(rounds["PAR"].toString());
            const double score = RoundValue(rounds["SCORE"].toString());
            totals.add(par, score);
            const double variation = StoredVariation(par, score);
            // Null is tested apart, so an incomplete round without a variation still gets its 0
            // written.
            const dao::Value stored = rounds["VARIATION"];
            if (!stored.isNull() && stored.toDouble() == variation)
                continue;
            rounds.Edit();
            rounds.setValue("VARIATION", variation);
            rounds.Update();
        }
        rounds.Close();
    });
    return totals;
}
