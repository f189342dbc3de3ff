#pragma once

// What the scale benches share: their folders, one per number of records
// (ten and a hundred times a household's), and the keystrokes of a search
// box.

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

// The folder with the number of records, made at its first use and kept for
// the run, pointing the program's globals at itself (use()) when handed out,
// since several live in one bench.
template <class Folder> const Folder& FolderWith(int records) {
    static std::map<int, std::unique_ptr<Folder>> made;
    auto& folder = made[records];
    if (!folder)
        folder = std::make_unique<Folder>(records);
    folder->use();
    return *folder;
}

// What a keystroke looks for, in turn, so that each keystroke moves: found,
// the records named prefix and their number near a quarter and three
// quarters of count; or texts no record holds.
inline QString SoughtText(bool found, bool second, const QString& prefix, int count) {
    if (!found)
        return second ? QStringLiteral("qzz") : QStringLiteral("zzq");
    return prefix + QString::number(second ? count * 3 / 4 + 1 : count / 4 + 1);
}

// Keystrokes into the search box, each the next sought text (state.range(1):
// found or not) typed and a key released (released()), with the events it
// posts.
template <class Released>
void MeasureSearchKeys(benchmark::State& state, QLineEdit& box, const QString& prefix, int count,
                       Released released) {
    bool second = false;
    for (auto _ : state) {
        box.setText(SoughtText(state.range(1) != 0, second = !second, prefix, count));
        released();
        QCoreApplication::processEvents();
    }
}
