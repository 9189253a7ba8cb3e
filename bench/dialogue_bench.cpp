// The whole program in plain mode on a script of 100,000 cycles, beside cat
// copying the very bytes the program writes for that script: how many
// cycles a second the dialogue gets through, and how far that is from just
// moving its output.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace {

constexpr int cycles = 100'000;

// Every road of the dialogue in turn, with coordinates that change from
// cycle to cycle; every answer to the try-again question but the last is y.
std::string script_of_cycles() {
    std::string script;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        static const char* const openings[] = {"Y\n", "p\ny\n", "P\nn\n"};
        script += openings[cycle % 3];
        const int a = cycle % 97;
        const int b = cycle % 89;
        script += std::to_string(a - 48) + ".5\n" + std::to_string(b) + "\n" + std::to_string(a + 3) + "\n-" +
                  std::to_string(b) + ".25e1\n";
        script += cycle + 1 == cycles ? "n\n\n" : "y\n";
    }
    return script;
}

// A temporary file that is gone when the benchmark ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& content) {
        const int descriptor = ::mkstemp(name_);
        if (descriptor < 0) std::abort();
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t written = ::write(descriptor, content.data() + done, content.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) std::abort();
            done += static_cast<std::size_t>(written);
        }
        ::close(descriptor);
    }
    ~ScratchFile() { ::unlink(name_); }
    const char* name() const { return name_; }

private:
    char name_[32] = "/tmp/quorvane-bench-XXXXXX";
};

// Runs a program with standard input from one file and standard output to
// another; gives its exit code, or -1 when it did not exit by itself.
int run(const char* program, const char* argument, const char* input, const char* output) {
    const int input_descriptor = ::open(input, O_RDONLY | O_CLOEXEC);
    const int output_descriptor = ::open(output, O_WRONLY | O_TRUNC | O_CLOEXEC);
    const char* const arguments[] = {program, argument, nullptr};
    const pid_t child = quorvane::testing_support::start_program(arguments, {input_descriptor, output_descriptor, -1});
    ::close(input_descriptor);
    ::close(output_descriptor);
    if (child < 0) return -1;
    const int status = quorvane::testing_support::wait_for_end(child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Workload {
    ScratchFile script{script_of_cycles()};
    ScratchFile shown{""};

    // The program's own output for the script, for cat to copy.
    Workload() {
        if (run(QUORVANE_BINARY, nullptr, script.name(), shown.name()) != 0) std::abort();
    }
};

const Workload& workload() {
    static const Workload made;
    return made;
}

void count_cycles(benchmark::State& state) {
    state.counters["cycles/s"] = benchmark::Counter(
        static_cast<double>(cycles) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void whole_dialogue(benchmark::State& state) {
    const Workload& load = workload();
    for (auto _ : state) {
        if (run(QUORVANE_BINARY, nullptr, load.script.name(), "/dev/null") != 0) {
            state.SkipWithError("the program did not end with exit code 0");
            return;
        }
    }
    count_cycles(state);
}

void cat_of_its_output(benchmark::State& state) {
    const Workload& load = workload();
    for (auto _ : state) {
        if (run("cat", nullptr, load.shown.name(), "/dev/null") != 0) {
            state.SkipWithError("cat did not end with exit code 0");
            return;
        }
    }
    count_cycles(state);
}

}  // namespace

// Both run as child processes, so only the wall clock tells their time.
BENCHMARK(whole_dialogue)->Name("quorvane/100000-cycles")->UseRealTime();
BENCHMARK(cat_of_its_output)->Name("cat/100000-cycles")->UseRealTime();

namespace {

// The console report, then the two rates side by side and how many times
// as long the program takes as cat.
class CyclesReport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            seconds_[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto own = seconds_.find("quorvane");
        const auto cat = seconds_.find("cat");
        if (own == seconds_.end() || cat == seconds_.end()) return;
        struct stat shown {};
        ::stat(workload().shown.name(), &shown);
        std::printf("\n%d scripted cycles, %lld bytes of output\n", cycles, static_cast<long long>(shown.st_size));
        std::printf("quorvane            %10.3f s %14.0f cycles/s\n", own->second, cycles / own->second);
        std::printf("cat of its output   %10.3f s %14.0f cycles/s\n", cat->second, cycles / cat->second);
        std::printf("quorvane takes %.0f times as long as cat\n", own->second / cat->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CyclesReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
