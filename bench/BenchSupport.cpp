/*
 * Helpers shared by the benchmarks: whole-file reads and writes through QFile, seconds from
 * steady-clock durations and from the process's CPU clock, and resident memory read from
 * /proc/self/status. HoldBound sets a file-wide flag whenever a row is past its bound, and
 * ABoundWasPassed reports that flag after the rows have run.
 */
#include "BenchSupport.h"

#include <QFile>

#include <ctime>
#include <fstream>
#include <sstream>

namespace {
// Only HoldBound sets this and nothing clears it, so after one row fails, ABoundWasPassed stays
// true for the rest of the process.
bool boundPassed = false;
} // namespace

std::string FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    // True only when the open succeeds and every byte is written; a short write gives false.
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

const std::string& Example() {
    // A function-local static, so the file is read on the first call and later calls return that
    // same string.
    static const std::string example = FileBytes(QStringLiteral(TW_EXAMPLE_PROJECT));
    return example;
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

void ResetPeakResident() {
    // Linux takes 5 written to clear_refs as a reset of the peak (VmHWM).
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Each line reads "Key: value kB"; a line whose first word is not `field` is skipped up to its
    // newline (at most 4096 characters). For example, "VmRSS: 20480 kB" gives 20480 / 1024 = 20,
    // and a field that never appears gives 0.
    while (status >> key) {
        if (key == field) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void HoldBound(benchmark::State& state, const std::string& what, double measured, double most) {
    if (measured > most) {
        boundPassed = true;
        std::ostringstream message;
        message << what << ": " << measured << ", past its bound of " << most;
        state.SkipWithError(message.str().c_str());
    }
}

bool ABoundWasPassed() {
    return boundPassed;
}
