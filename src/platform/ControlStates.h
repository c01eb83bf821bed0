#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class QObject;
class QWidget;

// What the controls within a window show, taken cheaply enough to take at
// every File Open however large the grids: the text of each box and label,
// the choice of each list, the tick of each button and, of each grid, only
// its count of changes (FlexGrid::Changes). Two equal states mean that no
// control changed what it shows in between, whether the user changed it or
// code did, with its signals blocked or not. Unequal states may still show the
// same: a grid changed and changed back counts as changed.
class ControlStates {
public:
    // Of every box (QLineEdit), list (QComboBox), button (QAbstractButton),
    // label (QLabel) and grid (FlexGrid) within `root`.
    explicit ControlStates(const QWidget& root);

    // In whatever order the controls were met: raising a window reorders its
    // parent's children, which changes nothing shown.
    friend bool operator==(const ControlStates& a, const ControlStates& b);

private:
    // Of the controls among the descendants of `parent`.
    void Take(const QObject& parent);

    struct State {
        const QObject* control = nullptr;
        QString text;
        QVariant data;
        qint64 number = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    // The states in the order of their controls, in memory.
    std::vector<const State*> Sorted() const;

    std::vector<State> states_;
};
