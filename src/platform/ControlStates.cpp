#include "platform/ControlStates.h"

#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

enum class Kind { Container, Grid, Box, List, Button, Label };

Kind KindOf(const QMetaObject& type) {
    // The kind of each class met: a program has a few dozen widget classes and
    // a thousand widgets, each of which a chain of casts would test in turn.
    static std::unordered_map<const QMetaObject*, Kind> known;
    const auto found = known.find(&type);
    if (found != known.end()) {
        return found->second;
    }
    Kind kind = Kind::Container;
    if (type.inherits(&FlexGrid::staticMetaObject)) {
        kind = Kind::Grid;
    } else if (type.inherits(&QLineEdit::staticMetaObject)) {
        kind = Kind::Box;
    } else if (type.inherits(&QComboBox::staticMetaObject)) {
        kind = Kind::List;
    } else if (type.inherits(&QAbstractButton::staticMetaObject)) {
        kind = Kind::Button;
    } else if (type.inherits(&QLabel::staticMetaObject)) {
        kind = Kind::Label;
    }
    known.emplace(&type, kind);
    return kind;
}

} // namespace

ControlStates::ControlStates(const QWidget& root) {
    // As many as last time, which is as many as the windows had then: the
    // states are then taken without moving those taken before.
    static std::size_t count = 0;
    states_.reserve(count);
    Take(root);
    count = states_.size();
}

bool operator==(const ControlStates& a, const ControlStates& b) {
    if (a.states_ == b.states_) {
        return true;
    }
    // Met in another order, or changed: sorting tells which, and is needed
    // only after a window was raised.
    if (a.states_.size() != b.states_.size()) {
        return false;
    }
    return std::ranges::equal(a.Sorted(), b.Sorted(),
                              [](const auto* x, const auto* y) { return *x == *y; });
}

std::vector<const ControlStates::State*> ControlStates::Sorted() const {
    std::vector<const State*> sorted;
    sorted.reserve(states_.size());
    for (const State& state : states_) {
        sorted.push_back(&state);
    }
    std::ranges::sort(sorted, std::less<>(), &State::control);
    return sorted;
}

void ControlStates::Take(const QObject& parent) {
    for (const QObject* child : parent.children()) {
        if (!child->isWidgetType()) {
            continue;
        }
        // A control's own parts (a list's popup, a grid's cell editor, whose
        // typing the menus commit to the grid first) show nothing of their own.
        switch (KindOf(*child->metaObject())) {
        case Kind::Container:
            Take(*child);
            break;
        case Kind::Grid:
            states_.push_back(
                {child,
                 {},
                 {},
                 static_cast<qint64>(static_cast<const FlexGrid*>(child)->Changes())});
            break;
        case Kind::Box:
            states_.push_back({child, static_cast<const QLineEdit*>(child)->text(), {}, 0});
            break;
        case Kind::List: {
            const auto* list = static_cast<const QComboBox*>(child);
            states_.push_back(
                {list, list->currentText(), list->currentData(), list->currentIndex()});
            break;
        }
        case Kind::Button:
            states_.push_back(
                {child, {}, {}, static_cast<const QAbstractButton*>(child)->isChecked()});
            break;
        case Kind::Label:
            states_.push_back({child, static_cast<const QLabel*>(child)->text(), {}, 0});
            break;
        }
    }
}
