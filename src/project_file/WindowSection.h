#pragma once

#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"

#include <memory>

// The window side of a described section, whose window has two doors to the
// file: Contents(), what a save writes, and Show(contents), what Open shows
// once the whole file is read. Open reads the section's records into data of
// their own, begun from the window as cleared, and touches no control.
namespace WindowSection {

template <class Section, class Window> ProjectFileFormat::SectionTable::Handlers Handlers() {
    using Contents = typename Section::Contents;
    auto read = std::make_shared<Contents>();
    return {
        [](RecordWriter& out) {
            SectionLayout::Write<Section>(out, Window::Instance()->Contents());
        },
        [read](FieldReader& in) { SectionLayout::ReadRecord<Section>(in, *read); },
        [read] { *read = Window::Instance()->Contents(); },
        [read] {
            Window::Instance()->Show(*read);
            *read = Contents{};
        },
    };
}

} // namespace WindowSection
