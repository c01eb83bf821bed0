// The help's advice after "could not be read completely", followed as a user
// follows it: a number damaged on one line of the example stops the read, and
// the line deleted, its value put back through the windows and the marked
// designs marked again, the project saved is the example byte for byte.
#include "ProjectFixture.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "inlets/FrmDropInletDesign.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "outlet_protection/frmScourHoleDesign.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>

namespace {

// The fields of a line after its marker as the user reads them, a text
// without its quotes.
QStringList FieldsAfterMarker(const std::string& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : QString::fromStdString(line)) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    fields.removeFirst();
    return fields;
}

// The lines of `saved` that `original` does not hold, marked +, and those of
// `original` that `saved` does not, marked -: empty where the two are alike.
std::string LinesApart(const std::string& saved, const std::string& original) {
    auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = std::min(text.find('\n', at), text.size());
            set.insert(text.substr(at, end - at));
        }
        return set;
    };
    const std::multiset<std::string> ours = lines(saved);
    const std::multiset<std::string> theirs = lines(original);
    std::string apart;
    for (const auto& [from, to, mark] :
         {std::tuple{&ours, &theirs, '+'}, std::tuple{&theirs, &ours, '-'}}) {
        std::vector<std::string> only;
        std::set_difference(from->begin(), from->end(), to->begin(), to->end(),
                            std::back_inserter(only));
        for (const std::string& line : only) {
            apart += mark + line + "\n";
        }
    }
    return apart + (apart.empty() && saved != original ? "the same lines in another order" : "");
}

// The designs marked ">>" in the three windows that mark one, as the user
// notes them: grid and row, 0 and 0 for none.
struct Marks {
    std::pair<int, int> standard;
    int tapered = 0;
    std::pair<int, int> dropBarrel;
    int dropWeir = 0;
};

class DamagedNumberAdvice : public ExampleProjectTest {
protected:
    Marks Marked() const {
        Marks marks;
        windows->standardDesigns->GetDesignSelectInfo(marks.standard.first, marks.standard.second);
        marks.tapered = windows->taperedInlet->GetDesignSelectRow();
        windows->dropInlet->GetBarrelDesignSelect(marks.dropBarrel.first, marks.dropBarrel.second);
        marks.dropWeir = windows->dropInlet->GetWeirDesignSelect();
        return marks;
    }

    // Clicks the first cell of each row noted that its window no longer marks.
    void MarkAgain(const Marks& noted) {
        const Marks now = Marked();
        if (noted.standard != now.standard && noted.standard.first != 0) {
            Click(*windows->standardDesigns->Grid(noted.standard.first), noted.standard.second);
        }
        if (noted.tapered != now.tapered && noted.tapered != 0) {
            Click(*windows->taperedInlet->GrdAutoResults, noted.tapered);
        }
        if (noted.dropBarrel != now.dropBarrel && noted.dropBarrel.first != 0) {
            FrmDropInletDesign& drop = *windows->dropInlet;
            Click(noted.dropBarrel.first == DropInletContents::RCB ? *drop.GrdRCB : *drop.GrdRCP,
                  noted.dropBarrel.second);
        }
        if (noted.dropWeir != now.dropWeir && noted.dropWeir != 0) {
            Click(*windows->dropInlet->GrdWeirCalc, noted.dropWeir);
        }
    }

    static void Click(FlexGrid& grid, int row) { emit grid.cellClicked(row, 0); }

    // Ticks or clears the box as the line's value says.
    static void Tick(QCheckBox& box, const QString& value) {
        if (box.isChecked() != (value == "1")) {
            box.click();
        }
    }

    // Of `widgets`, each beside the text the window shows for it, the one
    // that the help names `name`: by that text, or by it before a note in
    // brackets.
    template <class Widget>
    static Widget& Named(const std::vector<std::pair<QString, Widget*>>& widgets,
                         const QString& name) {
        for (const auto& [text, widget] : widgets) {
            if (text == name || text.startsWith(name + " (")) {
                return *widget;
            }
        }
        ADD_FAILURE() << "none shows " << name.toStdString();
        return *widgets.front().second;
    }

    // Chooses the entry the list shows by that name.
    static void Choose(QComboBox& list, const QString& name) {
        const int at = list.findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        list.setCurrentIndex(at);
    }
};

} // namespace

TEST_F(DamagedNumberAdvice, FollowedInEveryWindowItGivesTheProjectBackByteForByte) {
    FrmGenDesign& general = *design;
    frmUSGSMavo1987& mavo = *windows->usgsMavo1987;
    frmScourHoleDesign& scour = *windows->scourHole;
    frmNEPlungeBasin& plunge = *windows->plungeBasin;
    frmHec14RipRap& riprap = *windows->riprapBasin;
    FrmVSHAStandardDesigns& standard = *windows->standardDesigns;
    FrmTaperedInletDesign& tapered = *windows->taperedInlet;
    FrmDropInletDesign& drop = *windows->dropInlet;
    // The culvert of the example's catalogue numbers 3, 306 and 20604, by the
    // names its lists show.
    auto chooseCulvert = [this](auto& block) {
        Choose(*block.CmboCulvertType, "RCB: Reinforced Concrete Box");
        Choose(*block.CmboInletType, "90 deg headwall, 3/4 in chamfers");
        Choose(*block.CmboVSHAStandardSize, "6 x 4 (feet) - Twin");
    };
    // The grids and options by the names the help gives their numbers.
    auto standardGrid = [&](const QString& number) -> FlexGrid& {
        const QStringList names = {"Concrete Pipe", "Corrugated Metal Pipe",
                                   "Reinforced Concrete Box", "Concrete Pipe Arch",
                                   "Steel Pipe Arch"};
        std::vector<std::pair<QString, FlexGrid*>> grids;
        for (int g = 1; g <= StandardDesignTables::NumGrids; ++g) {
            grids.emplace_back(standard.GridCaptions[static_cast<size_t>(g - 1)]->text(),
                               standard.Grid(g));
        }
        return Named(grids, names[number.toInt() - 1]);
    };
    auto dropGrid = [&](const QString& number) -> FlexGrid& {
        return Named<FlexGrid>(
            {{drop.LblBarrelType->text(), drop.GrdRCB}, {drop.LblRCPGrd->text(), drop.GrdRCP}},
            number == "1" ? "Reinforced Concrete Box" : "Concrete Pipe");
    };
    auto weirOption = [&](const QString& number) -> QRadioButton& {
        const QStringList names = {"Input Width(s), Compute Minimum Weir Length(s)",
                                   "Input Length(s), Compute Minimum Weir Width(s)",
                                   "Input Width and Length, Compute Headwater Elevation"};
        std::vector<std::pair<QString, QRadioButton*>> options;
        for (QRadioButton* option : drop.OptWeirCalc) {
            options.emplace_back(option->text(), option);
        }
        return Named(options, names[number.toInt()]);
    };
    struct Case {
        std::string line;    // the example's line
        std::string damaged; // the same with one number damaged
        // What the help page says to do once the line is deleted, given the
        // fields the damaged line holds after its marker.
        std::function<void(const QStringList& fields)> putBack;
    };
    const Case cases[] = {
        // General Design: a discharge typed, a result, the culvert chosen.
        {"\"GENERALDESIGNINFO271829\",1,1,2,\"216\"", "\"GENERALDESIGNINFO271829\",1,1,x,\"216\"",
         [&](const QStringList& f) {
             general.GrdDesignQs->SetTextMatrix(1, 2, f[3]);
             general.CmdComputeAllResults->click();
         }},
        {"\"GENERALDESIGNINFO271829\",2,3,7,\"1.65\",0",
         "\"GENERALDESIGNINFO271829\",2,3.,7,\"1.65\",0",
         [&](const QStringList&) { general.CmdComputeAllResults->click(); }},
        {"\"GENERALDESIGNINFO271829\",7,3,306,20604", "\"GENERALDESIGNINFO271829\",+7,3,306,20604",
         [&](const QStringList&) {
             chooseCulvert(general);
             general.CmdComputeAllResults->click();
         }},
        // USGS, Mavo - 1987: a drainage area typed, a discharge computed.
        {"\"[USGSMAVO1987DAQ]\",0,1,\"1.0\"", "\"[USGSMAVO1987DAQ]\",0,x,\"1.0\"",
         [&](const QStringList& f) {
             mavo.TxtDA[0]->setText(f[2]);
             mavo.cmdComputeQs->click();
         }},
        {"\"[USGSMAVO1987DAQ]\",1,4,\"1,140\"", "\"[USGSMAVO1987DAQ]\",1.,4,\"1,140\"",
         [&](const QStringList&) { mavo.cmdComputeQs->click(); }},
        // NE Scour Hole: the design Q typed, a result.
        {"\"NESCOURHOLEINFO620\",4,0,1,\"491\"", "\"NESCOURHOLEINFO620\",x,0,1,\"491\"",
         [&](const QStringList& f) {
             scour.txtDesignQ[0]->setText(f[3]);
             scour.cmdCompute->click();
         }},
        {"\"NESCOURHOLEINFO620\",16,1,1,\"0.62\"", "\"NESCOURHOLEINFO620\",16,1,+1,\"0.62\"",
         [&](const QStringList&) { scour.cmdCompute->click(); }},
        // NE Plunge Basin: the design Q and tailwater on one line, the culvert.
        {"\"NEPLUNGEBASIN847363\",13,\"491\",\"4.71\"",
         "\"NEPLUNGEBASIN847363\",x,\"491\",\"4.71\"",
         [&](const QStringList& f) {
             plunge.txtDesignQ->setText(f[1]);
             plunge.txtTailwaterDepth->setText(f[2]);
             plunge.cmdCompute->click();
         }},
        {"\"NEPLUNGEBASIN847363\",7,3,306,20604", "\"NEPLUNGEBASIN847363\",7,3,306.,20604",
         [&](const QStringList&) {
             chooseCulvert(*plunge.Frame2);
             plunge.cmdCompute->click();
         }},
        // HEC-14: a result, an elevation typed.
        {"\"HEC14RIPRAP857982\",14,5,\"3.40\"", "\"HEC14RIPRAP857982\",14,x,\"3.40\"",
         [&](const QStringList&) { riprap.cmdCompute->click(); }},
        {"\"HEC14RIPRAP857982\",6,\"98.9\"", "\"HEC14RIPRAP857982\",6.,\"98.9\"",
         [&](const QStringList& f) {
             riprap.txtChannelBottomElevation->setText(f[1]);
             riprap.cmdCompute->click();
         }},
        // VSHA Standard Design: the mark, the tick, an input, a result.
        {"\"VSHASTANDARDDESIGNINFO2379\",10,3,2", "\"VSHASTANDARDDESIGNINFO2379\",x,3,2",
         [&](const QStringList& f) { Click(standardGrid(f[1]), f[2].toInt()); }},
        {"\"VSHASTANDARDDESIGNINFO2379\",8,1", "\"VSHASTANDARDDESIGNINFO2379\",8.,1",
         [&](const QStringList& f) {
             Tick(*standard.ChkIncludeMultipleBarrels, f[1]);
             standard.CmdCompute->click();
         }},
        {"\"VSHASTANDARDDESIGNINFO2379\",1,\"491\"", "\"VSHASTANDARDDESIGNINFO2379\",x,\"491\"",
         [&](const QStringList& f) {
             standard.txtTotalQ->setText(f[1]);
             standard.CmdCompute->click();
         }},
        {"\"VSHASTANDARDDESIGNINFO2379\",6,6,4,\"0.32\"",
         "\"VSHASTANDARDDESIGNINFO2379\",6,6,4.,\"0.32\"",
         [&](const QStringList&) { standard.CmdCompute->click(); }},
        // Tapered Inlet Design: the mark, the tick, an input, a result.
        {"\"TAPEREDINLETDESIGNINFO98384\",5,2", "\"TAPEREDINLETDESIGNINFO98384\",x,2",
         [&](const QStringList& f) { Click(*tapered.GrdAutoResults, f[1].toInt()); }},
        {"\"TAPEREDINLETDESIGNINFO98384\",6,1", "\"TAPEREDINLETDESIGNINFO98384\",+6,1",
         [&](const QStringList& f) {
             Tick(*tapered.ChkIncludeMultipleBarrels, f[1]);
             tapered.CmdComputeAuto->click();
         }},
        {"\"TAPEREDINLETDESIGNINFO98384\",2,\"3\"", "\"TAPEREDINLETDESIGNINFO98384\",2.,\"3\"",
         [&](const QStringList& f) {
             tapered.TxtHMaxAuto->setText(f[1]);
             tapered.CmdComputeAuto->click();
         }},
        {"\"TAPEREDINLETDESIGNINFO98384\",4,1,4,\"2.22\"",
         "\"TAPEREDINLETDESIGNINFO98384\",4,x,4,\"2.22\"",
         [&](const QStringList&) { tapered.CmdComputeAuto->click(); }},
        // Drop Inlet Design: both marks, the tick, the weir option, an input,
        // a width typed in the weir grid, both length captions, a result.
        {"\"DROPINLETDESIGNINFO837321\",6,1,2", "\"DROPINLETDESIGNINFO837321\",x,1,2",
         [&](const QStringList& f) { Click(dropGrid(f[1]), f[2].toInt()); }},
        {"\"DROPINLETDESIGNINFO837321\",7,4", "\"DROPINLETDESIGNINFO837321\",7.,4",
         [&](const QStringList& f) { Click(*drop.GrdWeirCalc, f[1].toInt()); }},
        {"\"DROPINLETDESIGNINFO837321\",8,1", "\"DROPINLETDESIGNINFO837321\",x,1",
         [&](const QStringList& f) {
             Tick(*drop.ChkIncludeMultipleBarrels, f[1]);
             drop.CmdComputeBarrels->click();
         }},
        {"\"DROPINLETDESIGNINFO837321\",5,0", "\"DROPINLETDESIGNINFO837321\",+5,0",
         [&](const QStringList& f) { weirOption(f[1]).click(); }},
        {"\"DROPINLETDESIGNINFO837321\",20,\"491\"", "\"DROPINLETDESIGNINFO837321\",x,\"491\"",
         [&](const QStringList& f) {
             drop.TxtDP[0]->setText(f[1]);
             drop.CmdComputeBarrels->click();
             drop.CmdWeirClac->click();
         }},
        {"\"DROPINLETDESIGNINFO837321\",3,2,1,\"4\"", "\"DROPINLETDESIGNINFO837321\",3,2,1.,\"4\"",
         [&](const QStringList& f) {
             drop.GrdWeirCalc->SetTextMatrix(2, 1, f[3]);
             drop.CmdWeirClac->click();
         }},
        {"\"DROPINLETDESIGNINFO837321\",4,\" 14.64\"", "\"DROPINLETDESIGNINFO837321\",x,\" 14.64\"",
         [&](const QStringList&) { drop.CmdWeirClac->click(); }},
        {"\"DROPINLETDESIGNINFO837321\",9,\" 14.64 \"",
         "\"DROPINLETDESIGNINFO837321\",9.,\" 14.64 \"",
         [&](const QStringList&) { drop.CmdComputeBarrels->click(); }},
        {"\"DROPINLETDESIGNINFO837321\",1,5,4,\"105.95\"",
         "\"DROPINLETDESIGNINFO837321\",1,x,4,\"105.95\"",
         [&](const QStringList&) { drop.CmdComputeBarrels->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        const std::string line = c.line + "\r\n";
        const size_t at = example.find(line);
        ASSERT_NE(at, std::string::npos);
        const auto lineNumber = std::count(example.begin(), example.begin() + at, '\n') + 1;

        // Open names the damaged line and reads no further.
        std::string damaged = example;
        damaged.replace(at, line.size(), c.damaged + "\r\n");
        WriteBytes(path, damaged);
        user.shown.clear();
        OpenAnsweringYes(path);
        ASSERT_EQ(user.MessageTexts().size(), 1u);
        const QString told = user.MessageTexts()[0];
        EXPECT_TRUE(told.contains("could not be read completely")) << told.toStdString();
        EXPECT_TRUE(told.contains(QString("(line %1,").arg(lineNumber))) << told.toStdString();

        // The line noted and deleted, the copy opened.
        const QStringList fields = FieldsAfterMarker(c.damaged);
        std::string copy = example;
        copy.erase(at, line.size());
        WriteBytes(Path("copy.twl"), copy);
        user.shown.clear();
        OpenAnsweringYes(Path("copy.twl"));

        // The marks noted before anything is typed or computed, and marked
        // again after.
        const Marks noted = Marked();
        c.putBack(fields);
        MarkAgain(noted);
        user.shown.clear();
        SaveAs(Path("saved.twl"));
        EXPECT_TRUE(user.MessageTexts().empty());
        EXPECT_EQ(LinesApart(FileBytes(Path("saved.twl")).toStdString(), example), "");
    }
}
