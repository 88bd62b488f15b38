#pragma once

// Timing and output shared by the benchmarks: medians of repeated runs and
// one "name value" line per figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

inline void PrintFigure(const char* name, double value, int nDecimals)
{
    std::printf("%s %.*f\n", name, nDecimals, value);
}

inline void PrintCount(const char* name, long long value)
{
    std::printf("%s %lld\n", name, value);
}

inline void PrintGoal(const char* name, bool bMet)
{
    std::printf("%s %s\n", name, bMet ? "ok" : "MISSED");
}

template <typename Fn> double ElapsedMs(Fn&& fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs one untimed warm-up, then nReps timed runs; each run returns the
// milliseconds of its timed part, so set-up and clean-up stay outside.
template <typename Run> double MedianMs(int nReps, Run run)
{
    run();
    std::vector<double> times;
    for (int i = 0; i < nReps; ++i)
        times.push_back(run());
    return Median(std::move(times));
}
