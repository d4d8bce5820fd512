// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Building the availability report against copying its finished text, the
// floor that no way of building it can beat.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "schedule/availability_report.h"

namespace {

void BuildReport(benchmark::State& state) {
    for (auto _ : state) {
        velbrask::AvailabilityReport report = velbrask::build_availability_report();
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BuildReport)->Repetitions(5)->ReportAggregatesOnly(true);

void CopyFinishedReport(benchmark::State& state) {
    const velbrask::AvailabilityReport finished = velbrask::build_availability_report();
    for (auto _ : state) {
        velbrask::AvailabilityReport report = finished;
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(CopyFinishedReport)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"BuildReport", "CopyFinishedReport"}});
}
