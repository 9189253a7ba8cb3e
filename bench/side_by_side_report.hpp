#pragma once

// A console report that also sets the runs of the program's own code (one
// side for each path of its extended arithmetic) beside the run of the
// library routine they are measured against, and prints how many times
// faster each path is than the library and how many times slower the
// software path is than the x87 unit. Runs are named "<side>/<case...>"; a
// row shares everything after the side.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::bench {

class SideBySideReport : public benchmark::ConsoleReporter {
public:
    SideBySideReport(std::vector<std::string> own_sides, std::string library_side)
        : own_sides_(std::move(own_sides)), library_side_(std::move(library_side)) {}

    // The table takes each run's CPU time, which the other work on a shared
    // machine disturbs far less than the time on the clock; with
    // repetitions, the median of them.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.str();
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            auto& time = times_[name.substr(slash + 1)][name.substr(0, slash)];
            if (median || !has_median_[name]) time = run.GetAdjustedCPUTime();
            if (median) has_median_[name] = true;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s", "case");
        for (const std::string& side : own_sides_) std::printf(" %11s", side.c_str());
        std::printf(" %11s", library_side_.c_str());
        for (const std::string& side : own_sides_) std::printf(" %14s", (library_side_ + "/" + side).c_str());
        if (has("soft") && has("x87")) std::printf(" %9s", "soft/x87");
        std::printf("\n");
        for (const auto& [case_name, sides] : times_) {
            std::printf("%-24s", case_name.c_str());
            for (const std::string& side : own_sides_) std::printf(" %8.1f ns", time_of(sides, side));
            const double library = time_of(sides, library_side_);
            std::printf(" %8.1f ns", library);
            for (const std::string& side : own_sides_) std::printf(" %13.2fx", ratio(library, time_of(sides, side)));
            if (has("soft") && has("x87")) std::printf(" %8.2fx", ratio(time_of(sides, "soft"), time_of(sides, "x87")));
            std::printf("\n");
        }
    }

private:
    bool has(const std::string& side) const {
        for (const std::string& own : own_sides_) {
            if (own == side) return true;
        }
        return false;
    }
    static double time_of(const std::map<std::string, double>& sides, const std::string& side) {
        const auto found = sides.find(side);
        return found == sides.end() ? 0.0 : found->second;
    }
    static double ratio(double numerator, double denominator) {
        return denominator > 0 ? numerator / denominator : 0.0;
    }

    std::vector<std::string> own_sides_;
    std::string library_side_;
    std::map<std::string, std::map<std::string, double>> times_;
    std::map<std::string, bool> has_median_;
};

// The main routine of a side-by-side benchmark: registers its cases, runs
// them and prints the table of ratios.
inline int run_side_by_side(int argc, char** argv, void (*register_benchmarks)(), std::vector<std::string> own_sides,
                            const char* library_side) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_benchmarks();
    SideBySideReport report(std::move(own_sides), library_side);
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quorvane::bench
