// Modifica Consulta: a stored aggregate back in its sheet, column by column,
// as it was entered; and stored again unchanged by the sheet's save.

#include <algorithm>
#include <map>
#include <stdexcept>

#include "archive_fixture.h"

namespace {

using aggregates::SchedaAnalisi;

// Column suffixes of the UNI EN series, 23 of them, in the order the sheet's rows run; storeFull
// writes every family for each of these, whichever series the row belongs to.
const std::vector<std::string> suffixesEN = {"160", "125", "100", "80",   "63",   "50",   "40",  "32",
                                             "25",  "20",  "16",  "14",   "12",   "10",   "8",   "6p3",
                                             "4",   "2",   "1",   "0500", "0250", "0125", "0075"};
// The ASTM series has 20 rows, and every one of its suffixes also appears in the UNI EN list, so
// valueOf still finds a place for each.
const std::vector<std::string> suffixesASTM = {"160", "125", "100", "80", "63", "50", "40",   "32",   "25",   "20",
                                               "16",  "12",  "8",   "4",  "2",  "1",  "0500", "0250", "0125", "0075"};
// A family's position here sets the hundreds digit in valueOf: g is 0, p is 1, c is 2 and i is 3.
// The rows below read g into txtGrammi, p into lblParziale, c into txtCumulativo and i into
// txtParziale.
const std::string families = "gpci";

// The column name is the family letter followed by the suffix, so ('c', "6p3") gives "c6p3". The
// one exception is family i with suffix "125", which is stored as "i120".
std::string column(char family, const std::string& suffix) {
    return family == 'i' && suffix == "125" ? "i120" : family + suffix;
}
// Every sieve column holds its own value: the family in the hundreds, the
// suffix's place in the UNI EN columns in the units, and a half.
double valueOf(char family, const std::string& suffix) {
    // The place is the suffix's index in the UNI EN list. For example, "6p3" has place 15 and "12"
    // has place 12.
    const auto place = std::find(suffixesEN.begin(), suffixesEN.end(), suffix) - suffixesEN.begin();
    // For ('c', "6p3") this gives 2*100 + 15 + 0.5 = 215.5. Because each place is below 100, all
    // 92 stored values differ, so a value read into the wrong box cannot pass.
    return static_cast<double>(families.find(family) * 100 + static_cast<std::size_t>(place)) + 0.5;
}
// Expected texts come from the same formatter the sheet is checked against, not from fixed
// strings.
std::string shown(double value) { return basic::numberText(value); }

class RecordLoadingTest : public ArchiveTest {
protected:
    // A row with every column filled, as the sheets' save leaves it.
    void storeFull(const std::string& code, int series, int mode) {
        // The ten header columns come first; the values below bind to them by position, so
        // TipoColonna receives the mode and TipoVaglio the series.
        std::vector<std::string> columns = {"codice",      "NomeAggregato", "Totale",     "serie",
                                            "dMax",        "assorbimento",  "ModFinezza", "massaVolumica",
                                            "TipoColonna", "TipoVaglio"};
        db::Params values = {code, "Sabbia d'Adda", 1234.5, "UNI", 6.3, 1.25, 5.7, 2.65, mode, series};
        // This writes 4 x 23 = 92 sieve columns even for an ASTM row, so such rows also carry
        // columns that the ASTM sheet has no row for.
        for (char family : families)
            for (const std::string& suffix : suffixesEN) {
                columns.push_back(column(family, suffix));
                values.push_back(valueOf(family, suffix));
            }
        // This builds the comma-separated column list and an equal number of "?" marks, so each
        // value binds to its column by position.
        std::string names, marks;
        for (const auto& c : columns) {
            names += (names.empty() ? "" : ", ") + c;
            marks += marks.empty() ? "?" : ", ?";
        }
        // The row is inserted straight into the table, bypassing any sheet.
        database().execute("INSERT INTO aggregati (" + names + ") VALUES (" + marks + ")", values);
    }

    // Opens the list on the series and loads the code.
    SchedaAnalisi& load(const std::string& code, int series) {
        menuAggregati();
        // The series option has to be set before select, so that the list offers the codes of that
        // series.
        if (series == 1) click("optTipoEn", 1);
        select(code);
        click("cmdConferm");
        // Series 1 opens frmInserAggregati2; every other series opens frmInserAggregati.
        SchedaAnalisi* s = sheet(series == 1 ? "frmInserAggregati2" : "frmInserAggregati");
        // This throws instead of using ASSERT, because gtest's fatal assertions can only be used
        // in functions that return void.
        if (!s) throw std::runtime_error("sheet not open");
        return *s;
    }
};

TEST_F(RecordLoadingTest, EveryColumnComesBackInItsBoxAsItWasEntered) {
    // These are the two background colours the rows use: typed marks the column the user entered,
    // and computed marks the columns derived from it.
    const forms::Color typed = forms::coloreSfondoFinestra, computed = forms::coloreFacciaPulsante;
    for (int series : {2, 1}) {
        const auto& suffixes = series == 2 ? suffixesEN : suffixesASTM;
        for (int mode : {1, 2, 3}) {
            SCOPED_TRACE("series " + std::to_string(series) + " mode " + std::to_string(mode));
            // The code is unique for each series and mode, for example "S2M1", so each load
            // selects only the row just stored.
            const std::string code = "S" + std::to_string(series) + "M" + std::to_string(mode);
            storeFull(code, series, mode);
            SchedaAnalisi& s = load(code, series);
            EXPECT_TRUE(s.visible());
            // The list stays disabled while the sheet is open.
            EXPECT_FALSE(list().enabled);
            EXPECT_EQ(s.tipoColonna, mode);

            EXPECT_EQ(s.control("txtCodice").text(), code);
            EXPECT_TRUE(s.control("txtCodice").locked);
            EXPECT_EQ(s.control("txtAggregato").text(), "Sabbia d'Adda");
            EXPECT_TRUE(s.control("txtAggregato").visible && s.control("txtAggregato").locked);
            // Numbers are shown with a decimal comma, so the stored 6.3 reads "6,3".
            EXPECT_EQ(s.control("lblDmaxVal").caption, "6,3");
            EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "5,7");
            EXPECT_EQ(s.control("txtAssorbimentoVal").text(), "1,25");
            EXPECT_EQ(s.control("txtMassaVolumicaVal").text(), "2,65");
            for (const char* shownControl : {"lblDmaxVal", "lblDmax", "lblModuloFinezzaVal", "lblModuloFinezza",
                                             "txtAssorbimentoVal", "lblAssorbimento", "txtMassaVolumica",
                                             "txtMassaVolumicaVal", "cmdSalva", "cboColonna", "lblAggregato"})
                EXPECT_TRUE(s.control(shownControl).visible) << shownControl;
            EXPECT_FALSE(s.control("txtAssorbimentoVal").locked);
            EXPECT_FALSE(s.control("txtMassaVolumicaVal").locked);
            // The total is carried for the save, not shown.
            EXPECT_EQ(s.control("txtTotGrammi").text(), mode == 1 ? "1234,5" : "");
            EXPECT_FALSE(s.control("txtTotGrammi").visible);
            EXPECT_FALSE(s.control("lblTotGrammi").visible);

            // This is a fatal check because the loop below indexes suffixes by row; the sheet must
            // have 23 rows for series 2 and 20 for series 1.
            ASSERT_EQ(static_cast<std::size_t>(s.righe()), suffixes.size());
            for (int r = 1; r <= s.righe(); ++r) {
                SCOPED_TRACE("row " + std::to_string(r));
                // Rows are numbered from 1. For example, ASTM row 12 is suffix "12", whose
                // txtCumulativo expected value is 2*100 + 12 + 0.5 = 212.5.
                const std::string& suffix = suffixes[static_cast<std::size_t>(r - 1)];
                const bool grams = mode == 1;
                // The grams box and the partial label are filled only in mode 1. The cumulative
                // box (column c) and the partial box (column i) are filled in every mode.
                EXPECT_EQ(s.txtGrammi(r).text(), grams ? shown(valueOf('g', suffix)) : "");
                EXPECT_EQ(s.lblParziale(r).caption, grams ? shown(valueOf('p', suffix)) : "");
                EXPECT_EQ(s.txtCumulativo(r).text(), shown(valueOf('c', suffix)));
                EXPECT_EQ(s.txtParziale(r).text(), shown(valueOf('i', suffix)));
                EXPECT_EQ(s.txtGrammi(r).visible, grams);
                // In mode 1 the grams box is both visible and locked; in the other modes it is
                // hidden and unlocked.
                EXPECT_EQ(s.txtGrammi(r).locked, grams);
                if (grams) {
                    EXPECT_TRUE(s.lblParziale(r).visible);
                    EXPECT_EQ(s.txtGrammi(r).backColor, typed);
                }
                EXPECT_TRUE(s.txtCumulativo(r).visible && s.txtCumulativo(r).locked);
                EXPECT_TRUE(s.txtParziale(r).visible && s.txtParziale(r).locked);
                // Each mode's typed column takes the typed colour: cumulative in mode 2 and
                // partial in mode 3.
                EXPECT_EQ(s.txtCumulativo(r).backColor, mode == 2 ? typed : computed);
                EXPECT_EQ(s.txtParziale(r).backColor, mode == 3 ? typed : computed);
            }
            // The sheet is closed and the list is left, so the next pass reopens the list from the
            // menu.
            forms::userClose(s);
            click("cdmEsc");
        }
    }
}

// Modes 0 and 4 fall outside the 1 to 3 handled above. The header is still loaded, but no sieve
// box is shown or filled.
TEST_F(RecordLoadingTest, AnUnknownEntryModeWritesTheHeaderOnly) {
    for (int mode : {0, 4}) {
        const std::string code = "X" + std::to_string(mode);
        storeFull(code, 2, mode);
        SchedaAnalisi& s = load(code, 2);
        EXPECT_EQ(s.tipoColonna, mode);
        EXPECT_EQ(s.control("txtCodice").text(), code);
        EXPECT_EQ(s.control("txtMassaVolumicaVal").text(), "2,65");
        // The total stays empty even though 1234.5 is stored.
        EXPECT_EQ(s.control("txtTotGrammi").text(), "");
        for (int r = 1; r <= s.righe(); ++r) {
            EXPECT_FALSE(s.txtGrammi(r).visible || s.txtCumulativo(r).visible || s.txtParziale(r).visible) << r;
            EXPECT_EQ(s.txtCumulativo(r).text(), "") << r;
        }
        // The list is re-enabled only once the user closes the sheet.
        EXPECT_FALSE(list().enabled);
        forms::userClose(s);
        EXPECT_TRUE(list().enabled);
        click("cdmEsc");
    }
}

TEST_F(RecordLoadingTest, NothingSelectedShowsTheMessageAndOpensNothing) {
    // A row exists, but no code is selected before confirming.
    storeFull("A1", 2, 1);
    menuAggregati();
    click("cmdConferm");
    ASSERT_EQ(messages().size(), 1u);
    // The message must match exactly, including the "\r" and the trailing space.
    EXPECT_EQ(messages()[0].text, "Selezionare il codice dell'aggregato \r prima di premere 'Consulta Modifaca' ");
    EXPECT_EQ(messages()[0].icon, forms::MsgIcon::None);
    EXPECT_TRUE(list().enabled);
    EXPECT_EQ(sheet("frmInserAggregati"), nullptr);
    // TabForm stays "EAG" when no sheet opens.
    EXPECT_EQ(session::designState().TabForm, "EAG");
}

// Deleted since the list was filled, or stored anew by another program on
// the other series, whose figures the sheet would show on its own sieves.
TEST_F(RecordLoadingTest, ACodeNoLongerOnTheSeriesSinceTheFillClosesTheSheetAgain) {
    // The first change removes the row. The second moves it to series 1 while the list still shows
    // it under series 2.
    for (const char* change : {"DELETE FROM aggregati", "UPDATE aggregati SET TipoVaglio = 1"}) {
        SCOPED_TRACE(change);
        port().clear();
        storeFull("A1", 2, 1);
        menuAggregati();
        select("A1");
        // The change comes after select and before confirm, so the list still offers A1 when
        // confirm is clicked.
        database().execute(change);
        click("cmdConferm");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "L'aggregato A1 non è più in archivio");
        EXPECT_EQ(sheet("frmInserAggregati"), nullptr);
        EXPECT_TRUE(list().enabled);
        EXPECT_EQ(session::designState().TabForm, "EAG");
        // Each pass ends by deleting every row. The UPDATE pass leaves A1 stored, and the next
        // storeFull would otherwise insert a second A1.
        database().execute("DELETE FROM aggregati");
    }
}

// An analysis entered through a sheet, loaded again and saved with a new
// absorption: every other column is stored as it was.
class ReloadTest : public RecordLoadingTest {
protected:
    static void type(forms::Control& c, const std::string& text) { forms::userType(c, text); }
    static void enter(forms::Control& c) { forms::userKey(c, forms::keyEnter); }
    // The item is found by its text and picked by its index. FAIL() returns from this helper only;
    // the test carries on and reports the failure.
    static void pick(forms::Control& combo, const std::string& item) {
        for (std::size_t i = 0; i < combo.items.size(); ++i)
            if (combo.items[i] == item) return forms::userPick(combo, static_cast<int>(i));
        FAIL() << "no item " << item;
    }
    // Code, name and mode, then each value in the box the sheet focuses.
    static void enterAnalysis(SchedaAnalisi& s, const std::string& code, const std::string& mode,
                              const std::vector<std::string>& values) {
        type(s.control("txtCodice"), code);
        type(s.control("txtAggregato"), "Ghiaia");
        pick(s.control("cboColonna"), mode);
        enter(s.control("cboColonna"));
        for (const std::string& v : values) {
            forms::Control* box = forms::app().focusedControl();
            // A null focus ends this helper early, so the save is never clicked.
            ASSERT_NE(box, nullptr) << v;
            type(*box, v);
            enter(*box);
        }
        type(s.control("txtAssorbimentoVal"), "1,5");
        type(s.control("txtMassaVolumicaVal"), "2,65");
        forms::userClick(s.control("cmdSalva"));
    }
    // This maps each column name to its value in the first row for the code. rows().at(0) throws
    // if no row is stored.
    std::map<std::string, db::Value> row(const std::string& code) {
        db::Recordset rs = database().query("SELECT * FROM aggregati WHERE codice = ?", {code});
        std::map<std::string, db::Value> values;
        for (std::size_t i = 0; i < rs.columns().size(); ++i) values[rs.columns()[i]] = rs.rows().at(0)[i];
        return values;
    }
};

TEST_F(ReloadTest, ALoadedAnalysisIsStoredAgainUnchanged) {
    struct Case {
        int series;
        const char* mode;
        std::vector<std::string> values;
    };
    // Series 2 is entered as grams retained, series 1 as percentage passing.
    const Case cases[] = {
        {2, "Trattenuto Grammi", {"1000", "0", "0", "0", "0", "100", "200", "300", "400"}},
        {1, "Passante Percentuale", {"100", "95,5", "80", "60", "40", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string code = std::string("R") + std::to_string(c.series);
        menuAggregati();
        if (c.series == 1) click("optTipoEn", 1);
        click("cmdInsert");
        enterAnalysis(*sheet(c.series == 1 ? "frmInserAggregati2" : "frmInserAggregati"), code, c.mode, c.values);
        // The save through the sheet must store exactly one row.
        ASSERT_EQ(count(code), 1);
        const auto before = row(code);

        // Clicking the series option refills the list, so the code just saved can be selected.
        click("optTipoEn", c.series == 1 ? 1 : 0);  // the refill shows the new code
        SchedaAnalisi& s = load(code, c.series);
        // The name is read first, because the reference s no longer refers to an open sheet after
        // the save.
        const std::string nome = s.name();  // the saved sheet closes, and is gone with it
        type(s.control("txtAssorbimentoVal"), "2,25");
        // A Yes answer is queued before the save, for the message box it raises.
        port().queue(forms::MsgResult::Yes);
        forms::userClick(s.control("cmdSalva"));
        EXPECT_EQ(sheet(nome), nullptr);
        EXPECT_TRUE(list().enabled);

        auto after = row(code);
        EXPECT_DOUBLE_EQ(after["assorbimento"].toDouble(), 2.25);
        // Only the absorption may differ. Putting back its old value lets the loop demand equality
        // for every other column, and a column missing from after fails because operator[] inserts
        // an empty value.
        after["assorbimento"] = before.at("assorbimento");
        for (const auto& [name, value] : before) EXPECT_EQ(after[name], value) << name;
        click("cdmEsc");
    }
}

}  // namespace
