#pragma once
// A console reporter that also keeps the CPU time per iteration of every
// benchmark for a summary printed after the run: the fastest repetition (the
// least disturbed one), or the median when only aggregates are reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kxbench {

class Bestzeiten : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string schluessel = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Iteration) {
                auto [it, neu] = schnellste_.try_emplace(schluessel, r.GetAdjustedCPUTime());
                if (!neu)
                    it->second = std::min(it->second, r.GetAdjustedCPUTime());
            } else if (r.aggregate_name == "median") {
                median_[schluessel] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of a benchmark (its function name, and its argument when it
    // takes one), or NaN when it did not run.
    double zeit(const std::string& funktion, const std::string& argument = {}) const
    {
        const std::string schluessel = funktion + "/" + argument;
        if (auto it = schnellste_.find(schluessel); it != schnellste_.end())
            return it->second;
        if (auto it = median_.find(schluessel); it != median_.end())
            return it->second;
        return NAN;
    }

private:
    std::map<std::string, double> schnellste_;
    std::map<std::string, double> median_;
};

// Runs the benchmarks named on the command line into the collector. False
// when the command line holds arguments the library does not know.
inline bool benchmarksLaufen(int& argc, char** argv, Bestzeiten& sammler)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();
    return true;
}

} // namespace kxbench
