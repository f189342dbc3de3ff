#pragma once

// A bench's shared fixture (a folder with its open window), made at its
// first use and released when the benchmarks end, while the application
// object still stands: a function's static would be destroyed after main
// returns, and deleting a window then crashes.

#include <functional>

// Runs release when the benchmarks end, the last registered first.
void ReleaseWhenBenchmarksEnd(std::function<void()> release);

template <class Fixture> Fixture& MadeOnce() {
    static Fixture* made = [] {
        auto* fixture = new Fixture;
        ReleaseWhenBenchmarksEnd([fixture] { delete fixture; });
        return fixture;
    }();
    return *made;
}
