// File Open of a project over itself, opened once before, of the example and
// of the row-cap project: left as it was opened, which Open knows from the
// windows alone, asking nothing and writing nothing in memory; or with a site
// box typed into, which Open learns by writing that window's section alone in
// memory and comparing it with what the last Open read, then asks, answered
// Yes, or No, which leaves the windows as they were.
#include "BenchProgram.h"
#include "BenchSupport.h"
#include "RowCapProject.h"

#include "app/FrmSiteIdentification.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum class Work { Unchanged, Typed, TypedAnsweredNo };

void OpenOverItself(benchmark::State& state, const QString& project, Work work) {
    BenchProgram program;
    if (!program.Open(project)) {
        state.SkipWithError("the project did not open without a message");
        return;
    }
    QLineEdit& stream = *program.windows->siteIdentification->TxtStream;
    for (auto _ : state) {
        if (work == Work::Unchanged) {
            if (!program.Open(project)) {
                state.SkipWithError("Open over the unchanged project asked or gave a message");
                return;
            }
            continue;
        }
        stream.setText("typed, not saved");
        if (work == Work::TypedAnsweredNo) {
            program.user.answers = {false};
            if (program.Open(project) || !program.user.answers.empty() ||
                stream.text() != "typed, not saved") {
                state.SkipWithError("Open did not ask, or No did not leave the typed box");
                return;
            }
            continue;
        }
        if (!program.OpenOverUnsavedWork(project)) {
            state.SkipWithError("Open did not ask once, then open without a message");
            return;
        }
    }
    state.counters["resident_MB"] = ResidentMegabytes();
}

void ExampleProjectOpenOverItself(benchmark::State& state, Work work) {
    OpenOverItself(state, QStringLiteral(TW_EXAMPLE_PROJECT), work);
}
BENCHMARK_CAPTURE(ExampleProjectOpenOverItself, Unchanged, Work::Unchanged)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExampleProjectOpenOverItself, BoxTyped, Work::Typed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExampleProjectOpenOverItself, BoxTypedAnsweredNo, Work::TypedAnsweredNo)
    ->Unit(benchmark::kMillisecond);

void RowCapProjectOpenOverItself(benchmark::State& state, Work work) {
    QTemporaryDir dir;
    const QString project = dir.filePath("row_cap.twl");
    if (MakeRowCapProject(state, project)) {
        OpenOverItself(state, project, work);
    }
}
BENCHMARK_CAPTURE(RowCapProjectOpenOverItself, Unchanged, Work::Unchanged)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(RowCapProjectOpenOverItself, BoxTyped, Work::Typed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(RowCapProjectOpenOverItself, BoxTypedAnsweredNo, Work::TypedAnsweredNo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
