#pragma once

// A console report that also pairs each run of the program's own code with
// the run of the library routine it is measured against, and prints how many
// times faster the program's code is. Runs are named "<side>/<case...>"; a
// pair shares everything after the side.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::bench {

class SideBySideReport : public benchmark::ConsoleReporter {
public:
    SideBySideReport(std::string own_side, std::string library_side)
        : own_side_(std::move(own_side)), library_side_(std::move(library_side)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            const std::string side = name.substr(0, slash);
            const std::string case_name = name.substr(slash + 1);
            if (side == own_side_) own_[case_name] = run.GetAdjustedRealTime();
            if (side == library_side_) library_[case_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %14s %14s %10s\n", "case", own_side_.c_str(), library_side_.c_str(), "speed-up");
        for (const auto& [case_name, own_time] : own_) {
            const auto library = library_.find(case_name);
            if (library == library_.end() || own_time <= 0) continue;
            std::printf("%-24s %11.1f ns %11.1f ns %9.2fx\n", case_name.c_str(), own_time, library->second,
                        library->second / own_time);
        }
    }

private:
    std::string own_side_;
    std::string library_side_;
    std::map<std::string, double> own_;
    std::map<std::string, double> library_;
};

// The main routine of a side-by-side benchmark: registers its cases, runs
// them and prints the table of speed-ups.
inline int run_side_by_side(int argc, char** argv, void (*register_benchmarks)(), const char* own_side,
                            const char* library_side) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_benchmarks();
    SideBySideReport report(own_side, library_side);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quorvane::bench
