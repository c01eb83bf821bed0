#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// What the benchmarks of the program share: the files they read and write,
// times and memory.

std::string FileBytes(const QString& path);
bool WriteBytes(const QString& path, const std::string& bytes);

// The example project's bytes.
const std::string& Example();

double Seconds(std::chrono::steady_clock::duration duration);

// CPU seconds this process has run, in all its threads: unlike the time on
// the clock, a stall while other work holds the machine does not move it.
double ProcessCpuSeconds();

// Resident memory of this process, from the kernel's own account: now, and
// the most it has held since it started.
double ResidentMegabytes();
// Starts the peak that PeakResidentMegabytes tells anew from what the
// process holds now.
void ResetPeakResident();
double PeakResidentMegabytes();
// A field of the kernel's account of this process's memory, such as "VmRSS:".
double StatusMegabytes(const std::string& field);

// Fails the row of `state` where `measured` is past `most`, naming `what`:
// the benchmark program then ends with a failure once every row has run, so
// that `make bench` fails.
void HoldBound(benchmark::State& state, const std::string& what, double measured, double most);
// Whether a row was past its bound.
bool ABoundWasPassed();
