// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The part of Google Benchmark's interface that the picture benchmark uses,
// for targets where the library is not to be had (it is packaged for the
// build machine only). Same measurement in kind: each benchmark's loop runs
// until it has taken at least half a second, repeated as asked, and the
// wall-clock time per iteration is reported as mean, median and standard
// deviation, and each counter a benchmark sets as the median of its
// repetitions. No CPU time.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

template <typename T>
inline void DoNotOptimize(const T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

inline void ClobberMemory() { asm volatile("" : : : "memory"); }

// A value a benchmark reports beside its time; only plain values.
struct Counter {
    Counter(double v = 0) : value(v) {} // NOLINT: set from a number, as Google Benchmark's is
    double value;
};

class State {
public:
    explicit State(std::int64_t iterations) : iterations_(iterations) {}

    // A loop variable of this type draws no unused-variable warning.
    struct __attribute__((unused)) Value {};

    struct Iterator {
        State* state;
        std::int64_t left;
        bool operator!=(const Iterator&) const
        {
            if (left > 0)
                return true;
            state->stop_ = std::chrono::steady_clock::now();
            return false;
        }
        void operator++() { --left; }
        Value operator*() const { return {}; }
    };
    Iterator begin()
    {
        start_ = std::chrono::steady_clock::now();
        return Iterator{this, iterations_};
    }
    Iterator end() { return Iterator{this, 0}; }

    std::int64_t iterations() const { return iterations_; }
    double seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }

    std::map<std::string, Counter> counters;

private:
    std::int64_t iterations_;
    std::chrono::steady_clock::time_point start_, stop_;
};

namespace internal {

struct Benchmark {
    std::string name;
    void (*function)(State&);
    TimeUnit unit = kNanosecond;
    Benchmark* Unit(TimeUnit u)
    {
        unit = u;
        return this;
    }
};

inline std::vector<Benchmark*>& registry()
{
    static std::vector<Benchmark*> all;
    return all;
}

inline Benchmark* add(const char* name, void (*function)(State&))
{
    auto* entry = new Benchmark{name, function};
    registry().push_back(entry);
    return entry;
}

// Seconds per iteration of one repetition, and the counters it set:
// iterations grow until the loop takes at least the minimum time.
inline double measure(const Benchmark& b, std::map<std::string, Counter>& counters)
{
    constexpr double minimum = 0.5;
    std::int64_t iterations = 1;
    for (;;) {
        State state(iterations);
        b.function(state);
        const double seconds = state.seconds();
        if (seconds >= minimum || iterations >= 1000000000) {
            counters = state.counters;
            return seconds / static_cast<double>(iterations);
        }
        const double factor = seconds > 0 ? std::min(10.0, 1.4 * minimum / seconds) : 10.0;
        iterations =
            std::max(iterations + 1, static_cast<std::int64_t>(static_cast<double>(iterations) * factor));
    }
}

inline int main(int argc, char** argv)
{
    int repetitions = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0)
            repetitions = std::max(1, std::atoi(argv[i] + 24));
    std::printf("Google Benchmark's stand-in: wall-clock time per iteration, %d repetition(s) of at least "
                "0.5 s each\n",
                repetitions);
    const auto medianOf = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    for (const Benchmark* b : registry()) {
        std::vector<double> times;
        std::map<std::string, std::vector<double>> counters;
        for (int r = 0; r < repetitions; ++r) {
            std::map<std::string, Counter> set;
            times.push_back(measure(*b, set));
            for (const auto& [name, counter] : set)
                counters[name].push_back(counter.value);
        }
        const std::size_t n = times.size();
        const double median = medianOf(times);
        double mean = 0;
        for (double t : times)
            mean += t / static_cast<double>(n);
        double variance = 0;
        for (double t : times)
            variance += (t - mean) * (t - mean) / static_cast<double>(n > 1 ? n - 1 : 1);
        const double scale = b->unit == kMillisecond ? 1e3 : b->unit == kMicrosecond ? 1e6 : 1e9;
        const char* unit = b->unit == kMillisecond ? "ms" : b->unit == kMicrosecond ? "us" : "ns";
        const auto line = [&](const char* aggregate, double seconds) {
            std::printf("%-52s %12.1f %s\n", (b->name + aggregate).c_str(), seconds * scale, unit);
        };
        line("_mean", mean);
        line("_median", median);
        line("_stddev", std::sqrt(variance));
        for (const auto& [name, values] : counters)
            std::printf("%-52s %12.3f\n", (b->name + "_median " + name).c_str(), medianOf(values));
    }
    return 0;
}

} // namespace internal
} // namespace benchmark

#define TAVORLIN_BENCHMARK_CONCAT2(a, b) a##b
#define TAVORLIN_BENCHMARK_CONCAT(a, b) TAVORLIN_BENCHMARK_CONCAT2(a, b)
#define BENCHMARK(function)                                                                                  \
    static ::benchmark::internal::Benchmark* TAVORLIN_BENCHMARK_CONCAT(benchmark_, __LINE__) =               \
        ::benchmark::internal::add(#function, function)
#define BENCHMARK_MAIN()                                                                                     \
    int main(int argc, char** argv) { return ::benchmark::internal::main(argc, argv); }
