/*
 * Builds the controls shared by the culvert-basin windows from the subclass's Form and wires each
 * change of the culvert block, design Q or tailwater depth to ClearResults, so no result stays
 * beside inputs it did not come from. Compute checks the design Q and tailwater depth in the
 * window's wording, then the culvert block, gathering the taken values into one `bounded` list,
 * and only then calls the subclass's Compute under a wait cursor. Print and Compute TW Depth stay
 * disabled until a report callback and a channel are set. FillInputs and ShowInputs move the
 * shared inputs to and from a CulvertBasinInputs.
 */
#include "outlet_protection/CulvertBasinWindow.h"

#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/DesignQTailwater.h"
#include "outlet_protection/FormLayout.h"
#include "platform/ErrorReport.h"
#include "platform/Refusal.h"
#include "platform/UiText.h"
#include "platform/WaitCursor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FormLayout::Place;

// Unpacks a form rectangle into Place's left, top, width and height, and returns the widget as its
// own type so callers keep it typed.
template <class Widget> Widget* PlaceIn(Widget* widget, const QRectF& place) {
    return Place(widget, place.left(), place.top(), place.width(), place.height());
}

// A check of `box` under the name the frame gave it, the wording's own
// messages set by the caller.
InputChecks::NumberCheck CheckOf(const QLineEdit& box, std::string_view required) {
    // The field is the box's object name and the text is trimmed; the caller adds the remaining
    // messages, rules and bounds.
    InputChecks::NumberCheck check;
    check.field = box.objectName().toStdString();
    check.text = TrimmedText(box.text());
    check.required = required;
    return check;
}

} // namespace

CulvertBasinWindow::CulvertBasinWindow(QMdiArea& area, const QString& caption, const Form& form)
    : ToolWindow(area, caption), wording_(form.wording) {
    // The culvert block takes the whole rectangle from the form, but the design frame takes only
    // its top-left corner; BuildDesignQFrame places the rest.
    Frame2 = PlaceIn(new CulvertInputBlock(this), form.culvertFrame);
    const DesignQFrame design = BuildDesignQFrame(this, form.designFrame.x(), form.designFrame.y());
    Frame1 = design.frame;
    txtDesignQ = design.designQ;
    txtTailwaterDepth = design.tailwaterDepth;
    CmdComputeTWDepths = design.computeTWDepth;
    cmdCompute = PlaceIn(new QPushButton("Compute", this), form.computeButton);

    // With `this` as the context object, Qt drops these connections when the window is destroyed.
    connect(cmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    connect(CmdComputeTWDepths, &QPushButton::clicked, this,
            [this] { CmdComputeTWDepths_Click(); });
    // ShowInputs' setText also fires textChanged, so showing inputs clears the results; a window
    // must show its results after them.
    connect(Frame2, &CulvertInputBlock::Changed, this, [this] { Inputs_Change(); });
    for (QLineEdit* box : {txtDesignQ, txtTailwaterDepth}) {
        connect(box, &QLineEdit::textChanged, this, [this] { Inputs_Change(); });
    }
}

// SetPrintReport dereferences printButton_, so this must run first.
void CulvertBasinWindow::UsePrintButton(QPushButton& button) {
    printButton_ = &button;
    printButton_->setEnabled(false);
    connect(printButton_, &QPushButton::clicked, this, [this] {
        // A click with no report set does nothing.
        if (print_) {
            print_();
        }
    });
}

void CulvertBasinWindow::SetTailwaterChannel(TailwaterChannel* channel) {
    channel_ = channel;
    CmdComputeTWDepths->setEnabled(channel != nullptr);
}

void CulvertBasinWindow::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    printButton_->setEnabled(static_cast<bool>(print_));
}

void CulvertBasinWindow::Initialize() {
    // Insets the window 250 twips from each client edge; for a 12000-twip client width it spans
    // 250 to 11750, 11500 wide.
    PlaceTwips(250, 250, ClientWidthTwips() - 500, ClientHeightTwips() - 500);
    Frame2->Initialize();
}

void CulvertBasinWindow::Display() {
    ShowAndRaise();
}

void CulvertBasinWindow::ClearAllData() {
    Frame2->ClearAllData();
    txtDesignQ->clear();
    txtTailwaterDepth->clear();
    // clear() on a box that is already empty emits no textChanged, so the results are cleared here
    // as well.
    ClearResults();
}

void CulvertBasinWindow::Inputs_Change() {
    ClearResults();
}

// Compute reads the outcome's values by position: the design Q first, then the tailwater depth.
std::vector<InputChecks::NumberCheck> CulvertBasinWindow::DesignQTWChecks() const {
    InputChecks::NumberCheck q = CheckOf(*txtDesignQ, wording_.designQRequired);
    q.notNumeric = wording_.designQNotNumeric;
    q.rules.push_back({InputChecks::Positive, std::string(wording_.designQNotPositive)});
    q.tooLarge = wording_.designQTooLarge;
    q.tooSmall = wording_.designQTooSmall;
    InputChecks::NumberCheck tw = CheckOf(*txtTailwaterDepth, wording_.tailwaterRequired);
    // With no "required" message for the tailwater depth, a blank box is taken as 0, not refused.
    if (tw.required.empty()) {
        tw.blankValue = 0;
    }
    tw.notNumeric = wording_.tailwaterNotNumeric;
    tw.rules.push_back({InputChecks::NotNegative, std::string(wording_.tailwaterNegative)});
    tw.tooLarge = wording_.tailwaterTooLarge;
    return {q, tw};
}

bool CulvertBasinWindow::GetDesignQTW(double& Q, double& TWDepth,
                                      std::vector<InputChecks::Magnitude>& bounded) {
    const std::vector<InputChecks::NumberCheck> checks = DesignQTWChecks();
    // Stops at the first refusal; the values taken join `bounded`, and their bounds are checked
    // later in CulvertDataCheck.
    const InputChecks::Outcome outcome = InputChecks::CheckDeferred(checks, bounded);
    if (outcome.failure) {
        Refusal::Show(*this, *outcome.failure);
        return false;
    }
    Q = outcome.values[0];
    TWDepth = outcome.values[1];
    return true;
}

void CulvertBasinWindow::cmdCompute_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        // A refused input leaves no result of other inputs on show.
        ClearResults();
        double Q = 0;
        double TWDepth = 0;
        std::vector<InputChecks::Magnitude> bounded;
        // The culvert block is checked only after the design Q and tailwater depth pass, and its
        // CulvertDataCheck also holds every value in `bounded`, Q included, to its bounds.
        if (!GetDesignQTW(Q, TWDepth, bounded) || Frame2->CulvertDataCheck(bounded) == 1) {
            return;
        }
        // The wait cursor lasts until Compute returns.
        WaitCursor busy;
        Compute(Q, TWDepth);
    });
}

void CulvertBasinWindow::CmdComputeTWDepths_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        ComputeTailwaterDepth(*this, channel_, *txtDesignQ, *txtTailwaterDepth, "design Q");
    });
}

// Texts are copied untrimmed, exactly as typed.
void CulvertBasinWindow::FillInputs(CulvertBasinInputs& inputs) const {
    inputs.culvert = Frame2->Contents();
    inputs.designQ = txtDesignQ->text().toStdString();
    inputs.tailwaterDepth = txtTailwaterDepth->text().toStdString();
}

void CulvertBasinWindow::ShowInputs(const CulvertBasinInputs& inputs) {
    Frame2->Show(inputs.culvert);
    txtDesignQ->setText(ToQString(inputs.designQ));
    txtTailwaterDepth->setText(ToQString(inputs.tailwaterDepth));
}
