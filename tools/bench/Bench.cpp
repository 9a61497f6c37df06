// lumora-bench [NAME...]   runs every registered measure (or the named ones) and prints its figures.
#include "Bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {

void Report::Add(const std::string& name, double value) {
    std::printf("%s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

std::vector<Entry>& Measures() {
    static std::vector<Entry> measures;
    return measures;
}

Register::Register(std::string name, Measure measure) { Measures().push_back({std::move(name), std::move(measure)}); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace bench

int main(int argc, char** argv) {
    // The worlds the measures make find their content as the tests' do; by default it is the one beside the bench.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !std::getenv("LUMORA_CONTENT")) setenv("LUMORA_CONTENT", (self.parent_path() / "content").c_str(), 0);
    const std::vector<std::string> asked(argv + 1, argv + argc);
    bench::Report report;
    for (const auto& entry : bench::Measures()) {
        if (!asked.empty() && std::find(asked.begin(), asked.end(), entry.name) == asked.end()) continue;
        entry.measure(report);
    }
    return 0;
}
