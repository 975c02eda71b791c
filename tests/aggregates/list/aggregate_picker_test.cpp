// The wizard's aggregate picker: the aggregates of the design's series in a
// grid, and the code (or nothing) handed back as the codes window's answer.

#include "aggregates/list/aggregate_picker.h"
#include "archive_fixture.h"
#include "support/open_window.h"

namespace {

using aggregates::frmElencoAggregatiSel;

// Each test opens the design connection and presets TabForm to "27" and FormResponse to "prima".
// Comparing against these values later shows whether the picker wrote an answer or restored the
// code.
class PickerTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        session::apriConnessioneDesign();
        session::designState().TabForm = "27";
        session::designState().FormResponse = "prima";
    }
    // TipoVagli is set before show because it picks which series fills the grid. forms::form hands
    // back the picker window.
    static frmElencoAggregatiSel& open(int series) {
        session::designState().TipoVagli = static_cast<basic::Integer>(series);
        auto& picker = forms::form<frmElencoAggregatiSel>("frmElencoAggregatiSel");
        picker.show();
        return picker;
    }
    // The grid is looked up through the open window on every call, so it always reads the window
    // that is loaded now.
    static forms::Control& grid() { return testing_support::aperta("frmElencoAggregatiSel").control("dataGrid"); }
    static bool pickerOpen() { return forms::app().loaded("frmElencoAggregatiSel") != nullptr; }
    static std::vector<std::string> gridCodes() {
        std::vector<std::string> codes;
        for (const auto& row : grid().gridRows) codes.push_back(row.at(0));
        return codes;
    }
};

// Asked for series 2, the grid lists E1, E2 and V1, which has no series. Figures appear with the
// decimal comma, and empty columns show "".
TEST_F(PickerTest, ListsTheAggregatesOfTheDesignsSeriesOnly) {
    for (const char* code : {"E1", "E2"}) store(code, 2);
    store("A1", 1);
    // A row of the earlier edition has no series: it is on the UNI EN sieves.
    database().execute("INSERT INTO aggregati (codice, NomeAggregato) VALUES ('V1', 'Aggregato V1')");
    database().execute("UPDATE aggregati SET dMax = 31.5, assorbimento = 1.2 WHERE codice = 'E2'");

    frmElencoAggregatiSel& picker = open(2);
    EXPECT_EQ(picker.left, 1000);
    EXPECT_EQ(picker.top, 1000);
    EXPECT_EQ(grid().gridColumns, (std::vector<std::string>{"codice", "NomeAggregato", "dMax", "assorbimento",
                                                            "ModFinezza", "massaVolumica"}));
    EXPECT_EQ(grid().gridColumnWidths, (std::vector<int>{1800, 4200, 600, 1200, 1200, 1200}));
    EXPECT_EQ(gridCodes(), (std::vector<std::string>{"E1", "E2", "V1"}));
    EXPECT_EQ(grid().gridRows.at(1), (std::vector<std::string>{"E2", "Aggregato E2", "31,5", "1,2", "", ""}));
    picker.unload();

    open(1);
    EXPECT_EQ(gridCodes(), std::vector<std::string>{"A1"});
}

// Conferma with no row touched takes row 0 and writes its code to FormResponse. It also unloads
// the picker and leaves TabForm at "27".
TEST_F(PickerTest, ConfermaHandsBackTheCodeOfTheCurrentRow) {
    for (const char* code : {"E1", "E2", "E3"}) store(code, 2);
    // Untouched, the first row is current.
    frmElencoAggregatiSel& picker = open(2);
    EXPECT_EQ(grid().listIndex(), 0);
    forms::userClick(picker.control("cmdConferm"));
    EXPECT_EQ(session::designState().FormResponse, "E1");
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(session::designState().TabForm, "27");

    // A double click on a row picks it as Conferma does.
    open(2);
    forms::userPick(grid(), 2);
    forms::userDblClick(grid());
    EXPECT_EQ(session::designState().FormResponse, "E3");
    EXPECT_FALSE(pickerOpen());
}

// Esci writes "" and shows frmQuery27 again with contaAggregati unchanged. On an empty grid,
// listIndex is -1 and Conferma also answers "".
TEST_F(PickerTest, EsciAndAnEmptyGridAnswerNothing) {
    store("E1", 2);
    session::designState().contaAggregati = 2;
    forms::userClick(open(2).control("cdmEsc"));
    EXPECT_EQ(session::designState().FormResponse, "");
    EXPECT_FALSE(pickerOpen());
    // Handed to the codes question, which asks again with nothing changed.
    forms::Window* codes = forms::app().loaded("frmQuery27");
    ASSERT_NE(codes, nullptr);
    EXPECT_TRUE(codes->visible());
    EXPECT_EQ(session::designState().contaAggregati, 2);

    session::designState().FormResponse = "prima";
    frmElencoAggregatiSel& empty = open(1);
    EXPECT_TRUE(grid().gridRows.empty());
    EXPECT_EQ(grid().listIndex(), -1);
    forms::userClick(empty.control("cmdConferm"));
    EXPECT_EQ(session::designState().FormResponse, "");
    EXPECT_FALSE(pickerOpen());
    EXPECT_TRUE(messages().empty());
}

// The code "l" is refused with a message. The picker stays open and FormResponse keeps "prima".
// Picking row 1, which holds "M", then goes through.
TEST_F(PickerTest, TheCodeThatAsksForTheListCannotBePicked) {
    for (const char* code : {"l", "M"}) store(code, 2);
    frmElencoAggregatiSel& picker = open(2);
    forms::userClick(picker.control("cmdConferm"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Il codice l non si può scegliere dall'elenco");
    EXPECT_TRUE(pickerOpen());
    EXPECT_EQ(session::designState().FormResponse, "prima");

    forms::userPick(grid(), 1);
    forms::userClick(picker.control("cmdConferm"));
    EXPECT_EQ(session::designState().FormResponse, "M");
}

}  // namespace
