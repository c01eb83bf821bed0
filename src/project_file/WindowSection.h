#pragma once

#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"

#include <memory>

class QWidget;

// The window side of a described section, whose window has two doors to the
// file: Contents(), what a save writes, and Show(contents), what Open shows
// once the whole file is read. Open reads the section's records into data of
// their own, begun as the window was when last cleared, writes that data to
// learn what a save would lose, and only then shows it: the file code touches
// no control.
namespace WindowSection {

// A section with the window that shows it, whose controls tell File Open
// whether the section may hold work not saved.
struct Shown {
    int number;
    ProjectFileFormat::SectionTable::Handlers handlers;
    const QWidget* window;
};

template <class Section, class Window> Shown Of(Window& window) {
    using Contents = typename Section::Contents;
    auto cleared = std::make_shared<Contents>();
    auto read = std::make_shared<Contents>();
    // What a record read aside leaves: never shown, never written. Begun as
    // the read is, so that a record reads alike in both, a fixed grid's rows
    // there from the start.
    auto aside = std::make_shared<Contents>();
    return {
        Section::Number,
        {
            .write =
                [&window](RecordWriter& out) {
                    SectionLayout::Write<Section>(out, window.Contents());
                },
            .readRecord =
                [read](FieldReader& in) { SectionLayout::ReadRecord<Section>(in, *read); },
            .takeCleared = [cleared, &window] { *cleared = window.Contents(); },
            .beginRead =
                [cleared, read, aside] {
                    *read = *cleared;
                    *aside = *cleared;
                },
            .endRead = [read] { SectionLayout::Settle<Section>(*read); },
            .writeRead = [read](RecordWriter& out) { SectionLayout::Write<Section>(out, *read); },
            .showRead =
                [read, &window] {
                    window.Show(*read);
                    *read = Contents{};
                },
            .readAside =
                [aside](FieldReader& in) { SectionLayout::ReadRecord<Section>(in, *aside); },
        },
        &window};
}

} // namespace WindowSection
