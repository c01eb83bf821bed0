/*
 * Builds the site window as one row per site field, each a right-aligned caption beside a text box
 * placed in twips from the Rows table. Both widgets go into index-ordered arrays, which Fields,
 * Contents and Show all walk in that order, and the public Txt and Lbl pointers are bound to the
 * same widgets by SiteFieldIndex. The constructor records itself as the instance that the static
 * CurrentFields reads. Initialize must run after it, because it sizes the window from the boxes'
 * final geometry.
 */
#include "app/FrmSiteIdentification.h"

#include "platform/Screen.h"
#include "platform/UiText.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// Set by each construction, so the most recently built window is the one CurrentFields reads; null
// before any.
FrmSiteIdentification* instance = nullptr;

// Layout in twips within the client area.
constexpr int BoxLeft = 2250;
constexpr int BoxWidth = 4020;
constexpr int BoxHeight = 285;
constexpr int FirstBoxTop = 90;
// Row r's box top is 90 + 360·r twips, so the eighth box starts at 2610 and ends at 2895.
constexpr int BoxSpacing = 360;
constexpr int LabelHeight = 195;
constexpr int LabelDrop = 45;

struct RowLayout {
    const char* caption;
    int labelLeft;
    int labelWidth;
};

// Only labelLeft + labelWidth is used, as the caption's right edge: 1080 + 1095 = 2175 for File
// Number, 75 twips left of the boxes at 2250.
constexpr auto Rows = std::to_array<RowLayout>({
    {"File Number", 1080, 1095},
    {"Design Number", 720, 1455},
    {"County", 1215, 915},
    {"Project", 1170, 960},
    {"Project Number", 810, 1320},
    {"Structure Location (Station)", 225, 1950},
    {"Stream", 1125, 1050},
    {"Designer", 1125, 1050},
});
static_assert(Rows.size() == SiteFieldCount, "one row of the window for each site field");

} // namespace

FrmSiteIdentification::FrmSiteIdentification(QMdiArea& area)
    : ToolWindow(area, "Site Identification") {
    instance = this;
    QWidget* previousBox = nullptr;
    for (size_t row = 0; row < SiteFieldCount; ++row) {
        int top = FirstBoxTop + static_cast<int>(row) * BoxSpacing;
        auto* label = new QLabel(Rows[row].caption, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Anchored at its right edge: the caption ends just left of its box
        // whatever width this machine's font gives it.
        int labelRight = Rows[row].labelLeft + Rows[row].labelWidth;
        // The label spans from x 0 to its right edge and reaches 30 twips above and below the
        // LabelHeight band that starts LabelDrop under the box top.
        label->setGeometry(
            Screen::TwipsRect(0, top + LabelDrop - 30, labelRight, LabelHeight + 60));
        auto* box = new QLineEdit(this);
        box->setGeometry(Screen::TwipsRect(BoxLeft, top, BoxWidth, BoxHeight));
        label->setBuddy(box);
        // Tab order is chained row after row, so Tab walks the boxes top to bottom.
        if (previousBox) {
            setTabOrder(previousBox, box);
        }
        previousBox = box;
        labels_[row] = label;
        boxes_[row] = box;
    }
    // A font wider than the one the twips were chosen for would cut the
    // longest caption at the window's left edge: every row moves right
    // instead, and the window, sized from its boxes, grows with them.
    int overflow = 0;
    for (const QLabel* label : labels_) {
        overflow = std::max(overflow, label->sizeHint().width() - label->width());
    }
    if (overflow > 0) {
        // overflow is the most any caption's preferred width exceeds its label; every label widens
        // rightward from x 0 and every box shifts by that same amount, so the boxes stay aligned
        // with one another.
        for (size_t row = 0; row < SiteFieldCount; ++row) {
            labels_[row]->resize(labels_[row]->width() + overflow, labels_[row]->height());
            boxes_[row]->move(boxes_[row]->x() + overflow, boxes_[row]->y());
        }
    }
    const auto name = [this](SiteField field, QLineEdit*& box, QLabel*& label) {
        box = boxes_[SiteFieldIndex(field)];
        label = labels_[SiteFieldIndex(field)];
    };
    name(SiteField::FileNumber, TxtFileNumber, LblFileNumber);
    name(SiteField::DesignNumber, TxtDesignNumber, LblDesignNumber);
    name(SiteField::County, TxtCounty, LblCounty);
    name(SiteField::Project, TxtProject, LblProject);
    name(SiteField::ProjectNumber, TxtProjectNumber, LblProjectNumber);
    name(SiteField::StructureLocation, TxtStructureLocation, LblStructureLocation);
    name(SiteField::Stream, TxtStream, LblStream);
    name(SiteField::Designer, TxtDesigner, LblDesigner);
}

FrmSiteIdentification* FrmSiteIdentification::Instance() {
    return instance;
}

SiteFields FrmSiteIdentification::CurrentFields() {
    return instance ? instance->Fields() : SiteFields{};
}

QString FrmSiteIdentification::Caption(SiteField field) {
    return QString::fromLatin1(Rows[SiteFieldIndex(field)].caption);
}

void FrmSiteIdentification::Initialize() {
    QRect fileNumber = TxtFileNumber->geometry();
    QRect designer = TxtDesigner->geometry();
    // All boxes share one left edge and width, so the first box's right edge is every box's; 1500
    // twips of margin go on it and on the last box's bottom, for example 2895 + 1500 = 4395 twips
    // high before the pixel conversion.
    double width = Screen::PixelsToTwipsX(fileNumber.x() + fileNumber.width()) + 1500;
    double height = Screen::PixelsToTwipsY(designer.y() + designer.height()) + 1500;
    PlaceTwips(100, 100, width, height);
}

void FrmSiteIdentification::StartUp() {
    ShowAndRaise();
    TxtFileNumber->setFocus();
}

void FrmSiteIdentification::ClearData() {
    for (QLineEdit* box : boxes_) {
        box->clear();
    }
}

SiteFields FrmSiteIdentification::Fields() const {
    SiteFields fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Pairs each label's current text with its box's text, so Fields reports the captions the
        // labels show.
        fields[i] = {labels_[i]->text(), boxes_[i]->text()};
    }
    return fields;
}

SiteIDContents FrmSiteIdentification::Contents() const {
    SiteIDContents contents;
    for (size_t i = 0; i < contents.size(); ++i) {
        contents[i] = boxes_[i]->text().toStdString();
    }
    return contents;
}

void FrmSiteIdentification::Show(const SiteIDContents& contents) {
    for (size_t i = 0; i < contents.size(); ++i) {
        boxes_[i]->setText(ToQString(contents[i]));
    }
}
