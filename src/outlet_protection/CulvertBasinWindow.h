#pragma once

#include "outlet_protection/CulvertBasinInputs.h"
#include "platform/InputChecks.h"
#include "platform/ToolWindow.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CulvertInputBlock;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TailwaterChannel;

// What the NE plunge basin and HEC-14 riprap basin windows have in common:
// one culvert in the culvert input block, one design discharge with its
// tailwater depth (typed, or the channel's normal depth by "Compute TW
// Depth"), Compute and Print. Compute clears the results, checks the design
// Q and tailwater depth in the window's own wording and then the culvert
// block, and hands the values to the window's own computation; a changed
// input clears the results. The window keeps no data beyond its controls.
class CulvertBasinWindow : public ToolWindow {
    Q_OBJECT
public:
    // How a window words the refusals of its design Q and tailwater depth.
    struct DesignQTWWording {
        std::string_view designQRequired; // empty: a blank design Q is no number
        std::string_view designQNotNumeric;
        std::string_view designQNotPositive;
        std::string_view designQTooLarge;
        std::string_view designQTooSmall;
        std::string_view tailwaterRequired; // empty: a blank depth is 0
        std::string_view tailwaterNotNumeric;
        std::string_view tailwaterNegative;
        std::string_view tailwaterTooLarge;
    };
    // Where a window's form places the shared controls, in its twips, and its
    // wording.
    struct Form {
        QRectF culvertFrame;
        QPointF designFrame;
        QRectF computeButton;
        DesignQTWWording wording;
    };

    // The channel for "Compute TW Depth"; the button stays disabled without one.
    void SetTailwaterChannel(TailwaterChannel* channel);
    // Set by the report when it exists.
    void SetPrintReport(std::function<void()> print);

    virtual void Initialize();
    void Display();
    virtual void ClearAllData();

    CulvertInputBlock& Culvert() const { return *Frame2; }
    // The checks of the design Q and the tailwater depth, in the order Compute
    // makes them, before the culvert block's.
    std::vector<InputChecks::NumberCheck> DesignQTWChecks() const;

    // Event handlers.
    void cmdCompute_Click();
    void CmdComputeTWDepths_Click();
    // The culvert, the design Q or the tailwater depth changed.
    void Inputs_Change();

    CulvertInputBlock* Frame2;
    QGroupBox* Frame1;
    QLineEdit* txtDesignQ;
    QLineEdit* txtTailwaterDepth;
    QPushButton* CmdComputeTWDepths;
    QPushButton* cmdCompute;

protected:
    CulvertBasinWindow(QMdiArea& area, const QString& caption, const Form& form);

    // The window's Print button, placed on its form; disabled until a report is set.
    void UsePrintButton(QPushButton& button);
    // The shared part of the window's contents, and its showing: a window
    // shows its results after it, as a change of these inputs clears them.
    void FillInputs(CulvertBasinInputs& inputs) const;
    void ShowInputs(const CulvertBasinInputs& inputs);

    // Every result of the window.
    virtual void ClearResults() = 0;

private:
    // The window's computation for the checked design Q and tailwater depth,
    // under the wait cursor.
    virtual void Compute(double Q, double TWDepth) = 0;
    // The design Q and tailwater depth, or false after showing the first
    // refusal; the values taken join `bounded`, to be held to their bounds
    // after the last check.
    bool GetDesignQTW(double& Q, double& TWDepth, std::vector<InputChecks::Magnitude>& bounded);

    DesignQTWWording wording_;
    QPushButton* printButton_ = nullptr;
    TailwaterChannel* channel_ = nullptr;
    std::function<void()> print_;
};
