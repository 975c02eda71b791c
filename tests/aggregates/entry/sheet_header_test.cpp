// The sheets' windows: what a fresh sheet shows, the chain of header boxes,
// the mode and series choices and closing.

#include "sheet_fixture.h"
#include "support/open_window.h"

namespace {

using aggregates::SchedaAnalisi;

// Collects the names of the visible controls that are not part of the grid, in the order
// controls() gives them. Each rfind(prefix, 0) == 0 is a prefix test. A control counts as grid
// when it starts with txtGrammi, txtCumulativo, txtParziale or lblParziale, or with Label other
// than Label39, or when it has an index of 0 or more.
std::vector<std::string> shownNonGridControls(SchedaAnalisi& s) {
    std::vector<std::string> names;
    for (const auto& c : s.controls()) {
        const std::string& n = c->name();
        const bool grid = n.rfind("txtGrammi", 0) == 0 || n.rfind("txtCumulativo", 0) == 0 ||
                          n.rfind("txtParziale", 0) == 0 || n.rfind("lblParziale", 0) == 0 ||
                          (n.rfind("Label", 0) == 0 && n != "Label39") || c->index() >= 0;
        if (!grid && c->visible) names.push_back(n);
    }
    return names;
}

// Run on both sheets. The expected names are compared as a vector, so the order the sheet lists
// its controls in matters as well as the set.
TEST_F(SheetTest, FreshSheetsShowOnlyTheCodeAndTheGridLabels) {
    for (const char* name : {"frmInserAggregati", "frmInserAggregati2"}) {
        SchedaAnalisi* s = &open(name);
        EXPECT_EQ(shownNonGridControls(*s), (std::vector<std::string>{"Label39", "lblCodice", "txtCodice"}))
            << s->name();
        // The row labels are numbered from 1 but serie() is read from 0, so Label1 carries the
        // label of serie()[0].
        for (int r = 1; r <= s->righe(); ++r) {
            EXPECT_FALSE(s->txtGrammi(r).visible || s->txtCumulativo(r).visible || s->txtParziale(r).visible);
            EXPECT_EQ(s->control("Label" + std::to_string(r)).caption,
                      std::string(s->serie()[static_cast<std::size_t>(r - 1)].etichetta));
        }
        EXPECT_EQ(session::designState().TabForm, "IAG");
        // tipoColonna 0 means no mode has been picked yet. The modes then run 1 for grams, up to 3
        // for the passing percentage.
        EXPECT_EQ(s->tipoColonna, 0);
        EXPECT_EQ(focused(), &s->control("txtCodice"));
        EXPECT_EQ(s->control("cboColonna").items,
                  (std::vector<std::string>{"Trattenuto Grammi", "Trattenuto Cumulativo", "Passante Percentuale"}));
    }
    EXPECT_EQ(en().righe(), 23);
    EXPECT_EQ(astm().righe(), 20);
    EXPECT_EQ(en().control("Label8").caption, "31.5");
    EXPECT_EQ(en().control("Label8").foreColor, forms::rgb(255, 0, 0));  // a base sieve
    EXPECT_EQ(en().control("Label9").foreColor, forms::rgb(0, 0, 0));
    EXPECT_EQ(astm().control("Label2").foreColor, forms::rgb(255, 0, 0));  // a fineness-modulus sieve
    EXPECT_EQ(en().control("cboTipoSerie").items, (std::vector<std::string>{"Base", "Base + Serie 2"}));
    // The ASTM sheet has no series combo at all, so the test asks with find, which gives nullptr,
    // rather than with control.
    EXPECT_EQ(astm().find("cboTipoSerie"), nullptr);
}

// The header boxes form a chain: text in one box shows the next. Enter moves the focus along.
// Clearing a box hides only what its own rule opened.
TEST_F(SheetTest, EachHeaderBoxShowsTheNextWhileItHoldsText) {
    SchedaAnalisi& s = en();
    forms::Control& code = s.control("txtCodice");
    type(code, " ");  // a blank is text
    EXPECT_TRUE(s.control("txtAggregato").visible && s.control("lblAggregato").visible);
    enter(code);
    EXPECT_EQ(focused(), &s.control("txtAggregato"));
    type(s.control("txtAggregato"), "Ghiaia");
    EXPECT_TRUE(s.control("cboColonna").visible && s.control("cboTipoSerie").visible &&
                s.control("lblTipoSerie").visible);
    type(code, "");
    EXPECT_FALSE(s.control("txtAggregato").visible);
    EXPECT_TRUE(s.control("cboColonna").visible);  // each rule looks only at its own box

    // The decimal comma is used here, matching the Italian separator the fixture sets.
    type(s.control("txtAssorbimentoVal"), "1,5");
    EXPECT_TRUE(s.control("txtMassaVolumicaVal").visible && s.control("txtMassaVolumica").visible);
    type(s.control("txtMassaVolumicaVal"), "x");
    EXPECT_TRUE(s.control("cmdSalva").visible);
    type(s.control("txtMassaVolumicaVal"), "");
    EXPECT_FALSE(s.control("cmdSalva").visible);

    SchedaAnalisi& a = astm();
    type(a.control("txtCodice"), "B");
    type(a.control("txtAggregato"), "Sabbia");
    EXPECT_TRUE(a.control("cboColonna").visible);
    forms::Control* before = focused();
    // On the ASTM sheet, with the combo shown but no mode picked, Enter leaves the focus where it
    // was.
    enter(a.control("cboColonna"));  // no mode yet: nothing
    EXPECT_EQ(focused(), before);
}

// The grams mode is 1. The total box opens with the mode, but row 1 opens only once the total
// holds text. Enter then goes from the combo to the total and from the total to row 1.
TEST_F(SheetTest, GramsModeOpensRowOneThroughTheTotal) {
    SchedaAnalisi& s = en();
    header(s, "Trattenuto Grammi");
    EXPECT_EQ(s.tipoColonna, 1);
    EXPECT_TRUE(s.control("txtTotGrammi").visible && s.control("lblTotGrammi").visible);
    EXPECT_FALSE(s.txtGrammi(1).visible);
    enter(s.control("cboColonna"));
    EXPECT_EQ(focused(), &s.control("txtTotGrammi"));
    type(s.control("txtTotGrammi"), "1000");
    EXPECT_TRUE(s.txtGrammi(1).visible);
    enter(s.control("txtTotGrammi"));
    EXPECT_EQ(focused(), &s.txtGrammi(1));

    // Picked again with a total already typed: row 1 waits for the total to change.
    pick(s.control("cboColonna"), "Trattenuto Cumulativo");
    // Picking grams again leaves row 1 hidden even though "1000" is still in the total. It takes a
    // change of the total's text, here to "100", to open row 1 again.
    pick(s.control("cboColonna"), "Trattenuto Grammi");
    EXPECT_FALSE(s.txtGrammi(1).visible);
    type(s.control("txtTotGrammi"), "100");
    EXPECT_TRUE(s.txtGrammi(1).visible);
}

// The start row depends on the series text. Only the exact text "Base" starts at row 5. "Base +
// Serie 2", no text and the lowercase "base" all start at row 1.
TEST_F(SheetTest, ThePercentageModesStartAtTheFirstRowOfTheSeries) {
    struct Case {
        const char* mode;
        const char* series;  // nullptr: none typed
        int row;
        // A pointer to the accessor of the box column each case expects. It is called at the end
        // as (s.*c.box)(c.row).
        forms::Control& (SchedaAnalisi::*box)(int) const;
    };
    const Case cases[] = {
        {"Trattenuto Cumulativo", "Base", 5, &SchedaAnalisi::txtCumulativo},
        {"Trattenuto Cumulativo", "Base + Serie 2", 1, &SchedaAnalisi::txtCumulativo},
        {"Trattenuto Cumulativo", nullptr, 1, &SchedaAnalisi::txtCumulativo},
        {"Trattenuto Cumulativo", "base", 1, &SchedaAnalisi::txtCumulativo},  // exactly "Base" only
        {"Passante Percentuale", "Base", 5, &SchedaAnalisi::txtParziale},
        {"Passante Percentuale", nullptr, 1, &SchedaAnalisi::txtParziale},
    };
    for (const Case& c : cases) {
        SchedaAnalisi& s = en();
        // Grams is picked first so that each case also checks that switching mode hides the grams
        // rows and the total.
        header(s, "Trattenuto Grammi");
        if (c.series) type(s.control("cboTipoSerie"), c.series);
        pick(s.control("cboColonna"), c.mode);
        EXPECT_EQ(s.rigaCorrente(), c.row) << c.mode << " " << (c.series ? c.series : "");
        EXPECT_EQ(shownRows(s, c.box), std::vector<int>{c.row});
        EXPECT_TRUE(shownRows(s, &SchedaAnalisi::txtGrammi).empty());
        EXPECT_FALSE(s.control("txtTotGrammi").visible);
        enter(s.control("cboColonna"));
        EXPECT_EQ(focused(), &(s.*c.box)(c.row));
        // Each case unloads its sheet before the next one asks en() for a sheet.
        s.unload();
    }
}

// A series picked before any mode leaves tipoColonna at 0. Once an entry has started, a series
// pick restarts it and clears what was typed.
TEST_F(SheetTest, ASeriesPickedDuringAnEntryRestartsItAndWithoutAModeDoesNothing) {
    SchedaAnalisi& s = en();
    type(s.control("txtCodice"), "A");
    type(s.control("txtAggregato"), "N");
    pick(s.control("cboTipoSerie"), "Base");
    EXPECT_EQ(s.tipoColonna, 0);
    pick(s.control("cboColonna"), "Trattenuto Cumulativo");
    EXPECT_EQ(s.rigaCorrente(), 5);
    enter(s.control("cboColonna"));
    // In the Base series the cumulative entry moves between base sieves. Row 5 takes "0" and row
    // 8, the red 31.5 sieve, takes "10". That leaves row 11 current.
    enterAll({"0", "10"});
    EXPECT_EQ(s.rigaCorrente(), 11);
    pick(s.control("cboTipoSerie"), "Base + Serie 2");
    EXPECT_EQ(s.rigaCorrente(), 1);
    EXPECT_EQ(shownRows(s, &SchedaAnalisi::txtCumulativo), std::vector<int>{1});
    EXPECT_EQ(s.txtCumulativo(8).text(), "");
}

// Run on both sheets. A finished grams analysis (a total of 100, then 40 and 60) is replaced by
// picking the passing mode. Every grid figure, the results and the typed absorption and density
// are cleared.
TEST_F(SheetTest, AModePickedAfterACompleteEntryClearsTheGridAndTheResults) {
    for (SchedaAnalisi* s : {&en(), &astm()}) {
        header(*s, "Trattenuto Grammi", "100");
        enter(s->control("txtTotGrammi"));
        enterAll({"40", "60"});
        type(s->control("txtAssorbimentoVal"), "1");
        type(s->control("txtMassaVolumicaVal"), "2,65");
        // Salva is visible only once the grid and both result boxes are filled, so this assertion
        // shows the entry really is complete before the switch.
        ASSERT_TRUE(s->control("cmdSalva").visible);

        pick(s->control("cboColonna"), "Passante Percentuale");
        EXPECT_EQ(s->tipoColonna, 3);
        EXPECT_EQ(shownRows(*s, &SchedaAnalisi::txtParziale), std::vector<int>{1}) << s->name();
        EXPECT_TRUE(shownRows(*s, &SchedaAnalisi::txtCumulativo).empty());
        EXPECT_TRUE(shownRows(*s, &SchedaAnalisi::txtGrammi).empty());
        for (int r = 1; r <= s->righe(); ++r)
            EXPECT_TRUE(s->txtGrammi(r).text().empty() && s->txtCumulativo(r).text().empty() &&
                        s->txtParziale(r).text().empty() && s->lblParziale(r).caption.empty());
        // Row 1 comes back editable, with the window background colour.
        EXPECT_FALSE(s->txtParziale(1).locked);
        EXPECT_EQ(s->txtParziale(1).backColor, forms::coloreSfondoFinestra);
        for (const char* n : {"lblDmax", "lblDmaxVal", "lblModuloFinezza", "lblModuloFinezzaVal", "lblAssorbimento",
                              "txtAssorbimentoVal", "txtMassaVolumica", "txtMassaVolumicaVal", "cmdSalva"})
            EXPECT_FALSE(s->control(n).visible) << n;
        EXPECT_EQ(s->control("txtAssorbimentoVal").text(), "");
        EXPECT_EQ(s->control("txtMassaVolumicaVal").text(), "");
        EXPECT_EQ(s->control("txtTotGrammi").text(), "100");  // kept, hidden
    }
}

// Typing into the mode combo changes nothing until the text equals a whole item. Each prefix of
// "Passante Percentuale" keeps the grams mode 1.
TEST_F(SheetTest, TypingTheModeIntoTheComboSwitchesOnlyAtTheWholeText) {
    SchedaAnalisi& s = astm();
    header(s, "Trattenuto Grammi", "100");
    enter(s.control("txtTotGrammi"));
    enterAll({"40", "60"});
    const std::string word = "Passante Percentuale";
    for (std::size_t n = 1; n < word.size(); ++n) {
        type(s.control("cboColonna"), word.substr(0, n));
        EXPECT_EQ(s.tipoColonna, 1);
    }
    type(s.control("cboColonna"), word);
    EXPECT_EQ(s.tipoColonna, 3);
    EXPECT_EQ(s.rigaCorrente(), 1);
    EXPECT_TRUE(s.txtParziale(1).visible);
    // The 60 is the passing figure of row 1: 100 minus the 40 g retained out of the 100 g total.
    // On the ASTM sheet a typed switch keeps it, while row 2 is cleared and hidden.
    EXPECT_EQ(s.txtParziale(1).text(), "60");  // row 1 untouched on the ASTM sheet
    EXPECT_EQ(s.control("txtAssorbimentoVal").text(), "");
    EXPECT_FALSE(s.txtParziale(2).visible);
    EXPECT_EQ(s.txtParziale(2).text(), "");

    // On the UNI EN sheet a typed mode opens the mode's first box, as a pick does.
    SchedaAnalisi& e = en();
    type(e.control("txtCodice"), "A");
    type(e.control("txtAggregato"), "N");
    type(e.control("cboTipoSerie"), "Base");
    // With the exact series "Base", the typed cumulative mode starts at row 5, as a pick does.
    type(e.control("cboColonna"), "Trattenuto Cumulativo");
    EXPECT_EQ(e.rigaCorrente(), 5);
    EXPECT_EQ(shownRows(e, &SchedaAnalisi::txtCumulativo), std::vector<int>{5});
}

// Closing by the user unloads the sheet and sets TabForm to "EAG". When frmElencoAggregati is
// registered, that list is loaded and visible afterwards.
TEST_F(SheetTest, ClosingASheetHandsTheKeyBackToTheList) {
    for (SchedaAnalisi* s : {&en(), &astm()}) {
        const std::string name = s->name();
        forms::userClose(*s);
        EXPECT_EQ(forms::app().loaded(name), nullptr);
        EXPECT_EQ(session::designState().TabForm, "EAG");
    }
    // With the archive list registered, it is brought back in front.
    forms::app().registerForm("frmElencoAggregati",
                              [] { return std::make_unique<forms::Window>("frmElencoAggregati"); });
    forms::userClose(en());
    ASSERT_NE(forms::app().loaded("frmElencoAggregati"), nullptr);
    EXPECT_TRUE(testing_support::aperta("frmElencoAggregati").visible());
}

}  // namespace
