#pragma once

#include "outlet_protection/CulvertBasinWindow.h"
#include "riprap_basin/Hec14RiprapContents.h"

#include <array>
#include <string>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class cHec14RipRap;

// The HEC-14 Riprap Basin Design window: Compute finds the brink conditions,
// the riprap size and class, the thicknesses, the basin lengths and the least
// width.
class frmHec14RipRap : public CulvertBasinWindow {
    Q_OBJECT
public:
    explicit frmHec14RipRap(QMdiArea& area);

    static frmHec14RipRap* Instance();

    void Initialize() override;
    void ClearAllData() override;
    void InitializeResultsGrid();
    void ClearResults() override;

    Hec14RiprapContents Contents() const;
    // Shows `contents` as a project file holds them: the inputs with the lists
    // that depend on the culvert type, and the results beside them as they
    // were shown, the value column fitted to them; nothing is recomputed and
    // no result cleared.
    void Show(const Hec14RiprapContents& contents);

    QLineEdit* txtChannelBottomElevation;
    QPushButton* cmdPrint;
    FlexGrid* fgResults;
    QLineEdit* txtW;
    QLineEdit* txtd50;
    QLabel* lblRecD50;
    std::array<QLabel*, 3> lblCalcD{}; // 1 approach, 2 basin and apron; 0 unused
    std::array<QLabel*, 3> lblRecD{};

private:
    void BuildResults();
    QLabel* Output(double left, double top, double width);
    void Compute(double Q, double TWDepth) override;
    void SetCalcInputs(cHec14RipRap& calc);
    void ShowBrink(const cHec14RipRap& calc);
    void ShowRiprap(const cHec14RipRap& calc);
    void FitValues();
};
