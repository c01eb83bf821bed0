#pragma once

#include "outlet_protection/CulvertBasinWindow.h"
#include "outlet_protection/PlungeBasinContents.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct GenDesignRecord;

// The NE Plunge Basin Design window: Compute runs the culvert hydraulics,
// turns the barrel's full area into an equivalent pipe diameter and picks the
// standard basin for it and the exit velocity.
class frmNEPlungeBasin : public CulvertBasinWindow {
    Q_OBJECT
public:
    explicit frmNEPlungeBasin(QMdiArea& area);

    static frmNEPlungeBasin* Instance();

    PlungeBasinContents Contents() const;
    // Shows `contents` as a project file holds them: the inputs with the lists
    // that depend on the culvert type, and the results beside them as they
    // were shown, nothing recomputed and no result cleared.
    void Show(const PlungeBasinContents& contents);

    QPushButton* cmdPrt;
    QGroupBox* Frame3;
    QLineEdit* txtEquivPipeDiam;
    QLineEdit* txtDesignPipeDiam;
    QLineEdit* txtExitVelocity;
    QLineEdit* txtD50;
    QLabel* lblRiprapClass;
    QLineEdit* txtRiprapThickness;
    QLineEdit* txtAdim;
    QLineEdit* txtCdim;
    QLineEdit* txtEdim;
    QLineEdit* txtTdim;
    QLineEdit* txtFdim;
    QLineEdit* txtW;
    QLineEdit* txtTotalLength;

private:
    void BuildResultsFrame();
    // Every result: the culvert's exit velocity and pipe diameters and the basin.
    void ClearResults() override;
    void Compute(double Q, double TWDepth) override;
    // Shows the basin for the computed culvert, or why none fits.
    void ShowBasin(const GenDesignRecord& record);
};
