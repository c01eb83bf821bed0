#pragma once

#include "app/SiteFields.h"
#include "app/SiteIDContents.h"
#include "platform/ToolWindow.h"

#include <array>

class QLabel;
class QLineEdit;

// The free texts that identify the culvert site, one row for each SiteField.
// The window is their only store: reports, exports and the project file read
// its Fields().
class FrmSiteIdentification : public ToolWindow {
    Q_OBJECT
public:
    explicit FrmSiteIdentification(QMdiArea& area);

    static FrmSiteIdentification* Instance();
    // The fields of the site window, or empty ones when the program has none.
    static SiteFields CurrentFields();
    // The caption of `field`'s row, without a colon.
    static QString Caption(SiteField field);

    void Initialize();
    void StartUp();
    void ClearData();

    // The captions and texts as they stand now, in the window's row order.
    SiteFields Fields() const;
    // The texts alone, as the project file holds them, and the window
    // showing them.
    SiteIDContents Contents() const;
    void Show(const SiteIDContents& contents);

    QLineEdit* TxtFileNumber;
    QLineEdit* TxtDesignNumber;
    QLineEdit* TxtCounty;
    QLineEdit* TxtProject;
    QLineEdit* TxtProjectNumber;
    QLineEdit* TxtStructureLocation;
    QLineEdit* TxtStream;
    QLineEdit* TxtDesigner;

    QLabel* LblFileNumber;
    QLabel* LblDesignNumber;
    QLabel* LblCounty;
    QLabel* LblProject;
    QLabel* LblProjectNumber;
    QLabel* LblStructureLocation;
    QLabel* LblStream;
    QLabel* LblDesigner;

private:
    std::array<QLineEdit*, SiteFieldCount> boxes_;
    std::array<QLabel*, SiteFieldCount> labels_;
};
