#pragma once
// A console reporter that also keeps the CPU time per iteration of every
// repetition of every benchmark, for a summary printed after the run.
//
// Summaries compare benchmarks by ratios: repetition i of one benchmark
// against repetition i of the other (run interleaved with
// --benchmark_enable_random_interleaving=true, neighbouring repetitions see
// the same load on the machine), and report the median of these pairwise
// ratios with its quartiles as the spread. Times are medians of the
// repetitions. With aggregates only, the reported medians are used and no
// spread can be given.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kxbench {

// The median of a series with its quartiles (linear between neighbours).
struct Streuung {
    double median = NAN;
    double q1 = NAN;
    double q3 = NAN;
    int anzahl = 0;

    // "2.31 [2.20, 2.45]", or "2.31" without a spread.
    std::string text(const char* muster = "%.2f") const
    {
        char a[32], b[32], c[32];
        std::snprintf(a, sizeof a, muster, median);
        if (anzahl < 2)
            return a;
        std::snprintf(b, sizeof b, muster, q1);
        std::snprintf(c, sizeof c, muster, q3);
        return std::string(a) + " [" + b + ", " + c + "]";
    }
};

inline Streuung streuung(std::vector<double> w)
{
    Streuung s;
    s.anzahl = int(w.size());
    if (w.empty())
        return s;
    std::sort(w.begin(), w.end());
    auto quantil = [&](double p) {
        const double pos = p * double(w.size() - 1);
        const std::size_t i = std::size_t(pos);
        const double rest = pos - double(i);
        return i + 1 < w.size() ? w[i] + rest * (w[i + 1] - w[i]) : w[i];
    };
    s.median = quantil(0.5);
    s.q1 = quantil(0.25);
    s.q3 = quantil(0.75);
    return s;
}

// Geometric mean of the medians.
inline double geometrischesMittel(const std::vector<Streuung>& v)
{
    double summe = 0;
    for (const Streuung& s : v)
        summe += std::log(s.median);
    return v.empty() ? NAN : std::exp(summe / double(v.size()));
}

class Bestzeiten : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string schluessel = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Iteration) {
                std::vector<double>& z = zeiten_[schluessel];
                const std::size_t i = r.repetition_index < 0 ? z.size() : std::size_t(r.repetition_index);
                if (z.size() <= i)
                    z.resize(i + 1, NAN);
                z[i] = wand_.count(r.run_name.function_name) ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
            } else if (r.aggregate_name == "median") {
                median_[schluessel] =
                    wand_.count(r.run_name.function_name) ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Times of the benchmark funktion are kept as wall-clock time, not as the
    // CPU time of the calling thread: for work that runs on several threads.
    void wandzeit(const std::string& funktion) { wand_.insert(funktion); }

    // The median time of a benchmark (its function name, and its argument
    // text when it takes arguments, e.g. "3/481"), or NaN when it did not run.
    double zeit(const std::string& funktion, const std::string& argument = {}) const
    {
        return zeitStreuung(funktion, argument).median;
    }

    Streuung zeitStreuung(const std::string& funktion, const std::string& argument = {}) const
    {
        const std::string schluessel = funktion + "/" + argument;
        if (auto it = zeiten_.find(schluessel); it != zeiten_.end()) {
            std::vector<double> w;
            for (double t : it->second)
                if (!std::isnan(t))
                    w.push_back(t);
            return streuung(std::move(w));
        }
        Streuung s;
        if (auto it = median_.find(schluessel); it != median_.end()) {
            s.median = it->second;
            s.anzahl = 1;
        }
        return s;
    }

    // The ratio time(a) / time(b) as the median and quartiles of the ratios
    // of repetitions with the same index.
    Streuung verhaeltnis(const std::string& fa, const std::string& aa, const std::string& fb,
                         const std::string& ab = {}) const
    {
        const auto a = zeiten_.find(fa + "/" + aa), b = zeiten_.find(fb + "/" + ab);
        if (a == zeiten_.end() || b == zeiten_.end()) {
            Streuung s;
            s.median = zeit(fa, aa) / zeit(fb, ab);
            s.anzahl = std::isnan(s.median) ? 0 : 1;
            return s;
        }
        std::vector<double> q;
        for (std::size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i)
            if (!std::isnan(a->second[i]) && !std::isnan(b->second[i]))
                q.push_back(a->second[i] / b->second[i]);
        return streuung(std::move(q));
    }

private:
    std::map<std::string, std::vector<double>> zeiten_; // by repetition
    std::map<std::string, double> median_;
    std::set<std::string> wand_;
};

// Reads the benchmark options and runs the benchmarks chosen, reporting to
// sammler. False when an option is not understood.
inline bool laufen(int& argc, char** argv, Bestzeiten& sammler)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();
    return true;
}

} // namespace kxbench
