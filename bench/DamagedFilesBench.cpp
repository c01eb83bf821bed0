// Open of damaged files far larger than any project, each kind at two sizes:
// the time of Open grows no faster than the file, whatever its records hold.
#include "BenchProgram.h"
#include "BenchSupport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

const std::string Header = "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n"
                           "\"VERSION\",\"2.00\"\r\n";
const std::string End = "\"END_OF_FILE\"\r\n";

enum class Damage {
    RepeatedRecord,          // one record, the same each time
    ChangedRecord,           // one place set again and again to another value
    UnknownItems,            // records of items that no section knows
    EmptyFields,             // lines of commas
    EmptyFieldsAfterARecord, // the same after a record, passed by the read of the records
    AfterTheEnd,             // the example's records again and again after its end record
};

// `megabytes` of records of the damage, inside a header and an end record.
std::string DamagedFile(Damage damage, int64_t megabytes) {
    const size_t size = static_cast<size_t>(megabytes) << 20;
    std::string file = damage == Damage::AfterTheEnd ? Example() : Header;
    const std::string records =
        Example().substr(Header.size(), Example().size() - Header.size() - End.size());
    for (int i = 0; file.size() < size; ++i) {
        switch (damage) {
        case Damage::RepeatedRecord:
            file += "\"SITEIDINFO7438579\",4,\"Route 614\"\r\n";
            break;
        case Damage::ChangedRecord:
            file += "\"SITEIDINFO7438579\",4,\"Route " + std::to_string(i) + "\"\r\n";
            break;
        case Damage::UnknownItems:
            file += "\"SITEIDINFO7438579\"," + std::to_string(100 + i) + ",\"x\"\r\n";
            break;
        case Damage::EmptyFieldsAfterARecord:
            if (i == 0) {
                file += "\"SITEIDINFO7438579\",4,\"Route 614\"\r\n";
            }
            [[fallthrough]];
        case Damage::EmptyFields:
            file += std::string(78, ',') + "\r\n";
            break;
        case Damage::AfterTheEnd:
            file += records;
            break;
        }
    }
    return damage == Damage::AfterTheEnd ? file : file + End;
}

// What a kind's Open is held against: another kind's of the same size, timed
// in turn with it, and the most that the ratio of their CPU times may be. The
// process's CPU time, not the clock's, so that a stall while other work holds
// the machine cannot pass the bound and only a dearer read can.
struct Against {
    Damage damage;
    const char* name;
    double most;
};

// The seconds that File Open of `path` took on the clock and in CPU time.
struct OpenSeconds {
    double wall = 0;
    double cpu = 0;

    OpenSeconds& operator+=(const OpenSeconds& more) {
        wall += more.wall;
        cpu += more.cpu;
        return *this;
    }
};

OpenSeconds TimedOpen(BenchProgram& program, const QString& path) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    program.Open(path);
    return {Seconds(std::chrono::steady_clock::now() - start), ProcessCpuSeconds() - cpuStart};
}

void OpenDamagedFile(benchmark::State& state, Damage damage,
                     std::optional<Against> against = std::nullopt) {
    BenchProgram program;
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.twl");
    const QString againstPath = dir.filePath("against.twl");
    if (!program.Started() || !WriteBytes(path, DamagedFile(damage, state.range(0))) ||
        (against && !WriteBytes(againstPath, DamagedFile(against->damage, state.range(0))))) {
        state.SkipWithError("the program did not start or the file could not be written");
        return;
    }
    OpenSeconds seconds;
    OpenSeconds againstSeconds;
    for (auto _ : state) {
        seconds += TimedOpen(program, path);
        if (against) {
            state.PauseTiming();
            againstSeconds += TimedOpen(program, againstPath);
            state.ResumeTiming();
        }
    }
    state.counters["ms_per_MB"] = 1000 * seconds.wall / static_cast<double>(state.iterations()) /
                                  static_cast<double>(state.range(0));
    if (against) {
        const std::string ratio = std::string("cpu_to_") + against->name;
        state.counters[ratio] = seconds.cpu / againstSeconds.cpu;
        state.counters[std::string("wall_to_") + against->name] =
            seconds.wall / againstSeconds.wall;
        HoldBound(state, ratio, seconds.cpu / againstSeconds.cpu, against->most);
    }
}

#define TW_DAMAGED(name, ...)                                                                      \
    BENCHMARK_CAPTURE(OpenDamagedFile, name, Damage::name __VA_OPT__(, ) __VA_ARGS__)              \
        ->Arg(4)                                                                                   \
        ->Arg(16)                                                                                  \
        ->Unit(benchmark::kMillisecond)

TW_DAMAGED(RepeatedRecord);
TW_DAMAGED(ChangedRecord);
TW_DAMAGED(UnknownItems);
// The header check passes lines of commas, a spreadsheet's empty rows, a line
// at a time, as the read of the records passes them after a record: in about
// the same time, where a read of each of their empty fields takes three to six
// times it.
TW_DAMAGED(EmptyFields, Against{Damage::EmptyFieldsAfterARecord, "EmptyFieldsAfterARecord", 2.0});
TW_DAMAGED(EmptyFieldsAfterARecord);
TW_DAMAGED(AfterTheEnd);

} // namespace
