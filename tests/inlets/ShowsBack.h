#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

// Shows `contents`, as a project file holds them, in `window` over what it
// shows already, over what `change` leaves and over the window cleared: each
// time the window gives them back, and `expect` checks what else must show.
template <class Window, class Contents>
void ExpectShowsBack(Window& window, const Contents& contents, const std::function<void()>& change,
                     const std::function<void()>& expect) {
    const std::function<void()> before[] = {[] {}, change, [&window] { window.ClearAllData(); }};
    for (size_t i = 0; i < std::size(before); ++i) {
        SCOPED_TRACE(i);
        before[i]();
        window.Show(contents);
        EXPECT_TRUE(window.Contents() == contents);
        expect();
    }
}
