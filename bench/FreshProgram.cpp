/*
 * Times Open, Save As and a second Open in one BenchProgram, and can run this same executable
 * again with FreshProgramOption so that the times come from a child process. The child prints five
 * numbers on one line, and the parent parses them back in the same order, so the printf format and
 * the stream reads must stay in step.
 */
#include "FreshProgram.h"

#include "BenchProgram.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

std::optional<FreshProgramTimes> TimeOpenSaveAsOpen(BenchProgram& program, const QString& project,
                                                    const QString& saved) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool opened = program.Open(project);
    const Clock::time_point openEnd = Clock::now();
    const double peak = PeakResidentMegabytes();
    program.SaveAs(saved);
    // The first peak is read before this reset, and reopenPeak is measured from what the process
    // holds once Save As is done.
    ResetPeakResident();
    const Clock::time_point saveEnd = Clock::now();
    const bool reopened = program.Open(project);
    const Clock::time_point reopenEnd = Clock::now();
    const double reopenPeak = PeakResidentMegabytes();
    // Both Opens run even when the first one fails; only afterwards are the times dropped.
    if (!opened || !reopened) {
        return std::nullopt;
    }
    return FreshProgramTimes{Seconds(openEnd - start), Seconds(saveEnd - openEnd),
                             Seconds(reopenEnd - saveEnd), peak, reopenPeak};
}

int TimeOpenInThisProgram(const QString& project, const QString& saved) {
    BenchProgram program;
    const std::optional<FreshProgramTimes> times = TimeOpenSaveAsOpen(program, project, saved);
    if (!times) {
        return 1;
    }
    // Five space-separated fields, in the order that TimeOpenInFreshProgram reads them.
    std::printf("%.6f %.6f %.6f %.1f %.1f\n", times->open, times->saveAs, times->reopen,
                times->peakResidentMB, times->reopenPeakResidentMB);
    return 0;
}

std::optional<FreshProgramTimes> TimeOpenInFreshProgram(const QString& project,
                                                        const QString& saved) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(FreshProgramOption), project, saved});
    // waitForFinished(-1) waits with no timeout; a child that fails to start, crashes or exits
    // nonzero gives none.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    std::istringstream line(process.readAllStandardOutput().toStdString());
    FreshProgramTimes times;
    // A missing or non-numeric field fails the whole parse.
    if (!(line >> times.open >> times.saveAs >> times.reopen >> times.peakResidentMB >>
          times.reopenPeakResidentMB)) {
        return std::nullopt;
    }
    return times;
}
