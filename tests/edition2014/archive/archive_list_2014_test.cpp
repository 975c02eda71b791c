// The earlier edition's archive: the menu command lists every code stored
// on the UNI sieves, Inserisci and Modifica Consulta open the one sheet, a
// stored aggregate comes back into the sheet as it was saved, and the
// picker offers every record on the UNI sieves to the codes question.

#include <string>
#include <vector>

#include "archive_2014_fixture.h"
#include "edition2014/archive/archive_list_2014.h"
#include "wizard/dispatch_table.h"

namespace {

using aggregates::SchedaAnalisi;

class List2014Test : public Archive2014Test {
protected:
    void TearDown() override {
        wizard::rimuoviSovrapposizione();
        Archive2014Test::TearDown();
    }

    static void store(const std::string& code, const db::Value& series) {
        session::cnn1().execute("INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, dMax) VALUES (?, ?, ?, 16)",
                                {code, "Aggregato " + code, series});
    }
    static forms::Window* list() { return forms::app().loaded("frmElencoAggregati"); }
    static forms::Control& listControl(const std::string& name) { return list()->control(name); }
    static std::vector<std::string> codes() { return listControl("lstAggregati").items; }
    static void click(const std::string& name) { forms::userClick(listControl(name)); }
    static void select(const std::string& code) {
        forms::Control& lst = listControl("lstAggregati");
        for (std::size_t i = 0; i < lst.items.size(); ++i)
            if (lst.items[i] == code) return forms::userPick(lst, static_cast<int>(i));
        FAIL() << "no code " << code;
    }
};

TEST_F(List2014Test, TheMenuListsEveryCodeOnTheUniSievesOnceInCodeOrder) {
    store("B2", 2);
    store("A1", 1);            // an ASTM aggregate of the current edition: not this edition's
    store("C3", db::Value{});  // an earlier edition's row
    store("", 2);              // no code: not listed
    session::designState().TabForm = "27";

    edition2014::mnuAggregati();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->find("optTipoEn", 0), nullptr);  // no choice of series
    EXPECT_EQ(list()->left, 1000);
    EXPECT_EQ(codes(), (std::vector<std::string>{"B2", "C3"}));
    EXPECT_EQ(session::designState().TabForm, "EAG");

    // Again while open: emptied and refilled.
    store("0", 2);
    edition2014::mnuAggregati();
    EXPECT_EQ(codes(), (std::vector<std::string>{"0", "B2", "C3"}));

    click("cdmEsc");
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(session::designState().TabForm, "27");
}

// The list behind the sheet shows what SALVA stores at once, selected: a
// new code, and the same code stored again from Modifica Consulta.
TEST_F(List2014Test, InserisciOpensAnEmptySheetBehindADisabledListThatShowsWhatIsSaved) {
    edition2014::mnuAggregati();
    click("cmdInsert");
    SchedaAnalisi* s = loadedSheet();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(list()->enabled);
    EXPECT_EQ(s->control("txtCodice").text(), "");
    EXPECT_EQ(session::designState().TabForm, "IAG");

    header(*s, "N1", "Trattenuto Cumulativo");
    enterAll({"100", "100"});
    lastEntries(*s, "1", "2,7");
    forms::userClick(s->control("cmdSalva"));
    EXPECT_TRUE(list()->enabled);
    EXPECT_EQ(session::designState().TabForm, "EAG");
    EXPECT_EQ(codes(), std::vector<std::string>{"N1"});
    EXPECT_EQ(listControl("lstAggregati").listIndex(), 0);

    // A row another program stores meanwhile shows too: the list is read anew.
    click("cmdConferm");
    ASSERT_NE(loadedSheet(), nullptr);
    store("A0", db::Value{});
    type(loadedSheet()->control("txtMassaVolumicaVal"), "2,65");
    port().queue(forms::MsgResult::Yes);
    forms::userClick(loadedSheet()->control("cmdSalva"));
    EXPECT_EQ(loadedSheet(), nullptr);
    EXPECT_EQ(codes(), (std::vector<std::string>{"A0", "N1"}));
    EXPECT_EQ(listControl("lstAggregati").text(), "N1");
    EXPECT_EQ(listControl("lstAggregati").listIndex(), 1);
}

TEST_F(List2014Test, CancellaDeletesTheSelectedCodeOnly) {
    store("A1", 2);
    store("B2", db::Value{});
    edition2014::mnuAggregati();
    click("cdmCanc");
    EXPECT_EQ(lastMessage(), "Selezionare il codice dell'aggregato \r prima di premere ' Cancella ' ");
    EXPECT_EQ(rows(), 2);
    select("B2");
    click("cdmCanc");
    EXPECT_EQ(codes(), std::vector<std::string>{"A1"});
    EXPECT_EQ(rows(), 1);

    // Another program has put A1 on the ASTM sieves since the list was
    // filled: not this edition's to delete.
    select("A1");
    session::cnn1().execute("UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'A1'");
    click("cdmCanc");
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(codes().empty());
}

TEST_F(List2014Test, AStoredAggregateComesBackAsItWasSavedAndSavesAgainUnchanged) {
    const forms::Color typed = forms::coloreSfondoFinestra, computed = forms::coloreFacciaPulsante;
    edition2014::mnuAggregati();
    click("cmdConferm");
    EXPECT_EQ(lastMessage(), "Selezionare il codice dell'aggregato \r prima di premere 'Consulta Modifaca' ");
    EXPECT_TRUE(list()->enabled);
    EXPECT_EQ(loadedSheet(), nullptr);

    const struct {
        const char* mode;
        std::vector<std::string> values;
    } entries[] = {
        {"Trattenuto Grammi", {"0", "0", "0", "0", "0", "0", "50,5", "200", "300", "400", "49,5"}},
        {"Passante Percentuale", {"100", "97", "90", "80", "60", "40", "0"}},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.mode);
        session::cnn1().execute("DELETE FROM aggregati");
        click("cmdInsert");
        SchedaAnalisi& typedSheet = *loadedSheet();
        const bool grams = entry.mode == std::string("Trattenuto Grammi");
        header(typedSheet, "R1", entry.mode, grams ? "1000" : "");
        enterAll(entry.values);
        lastEntries(typedSheet, "0,9", "2,68");
        std::vector<std::string> before;
        for (int r = 1; r <= 20; ++r)
            for (const forms::Control* c :
                 {&typedSheet.txtGrammi(r), &typedSheet.txtCumulativo(r), &typedSheet.txtParziale(r)})
                before.push_back(c->text());
        const std::string dMax = typedSheet.control("lblDmaxVal").caption;
        forms::userClick(typedSheet.control("cmdSalva"));
        const db::Recordset saved = stored("R1");

        edition2014::mnuAggregati();
        select("R1");
        click("cmdConferm");
        SchedaAnalisi* s = loadedSheet();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(list()->enabled);
        EXPECT_EQ(s->tipoColonna, grams ? 1 : 3);
        EXPECT_EQ(s->control("txtCodice").text(), "R1");
        EXPECT_TRUE(s->control("txtCodice").locked);
        EXPECT_EQ(s->control("lblDmaxVal").caption, dMax);
        EXPECT_TRUE(s->control("cmdSalva").visible);
        std::vector<std::string> after;
        for (int r = 1; r <= 20; ++r) {
            for (const forms::Control* c : {&s->txtGrammi(r), &s->txtCumulativo(r), &s->txtParziale(r)})
                after.push_back(c->text());
            EXPECT_TRUE(s->txtCumulativo(r).locked && s->txtParziale(r).locked) << r;
            EXPECT_EQ(s->txtCumulativo(r).backColor, computed) << r;
            EXPECT_EQ(s->txtParziale(r).backColor, grams ? computed : typed) << r;
        }
        // Percentage entries saved their grams as zeros; the sheet leaves them out.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (!grams && i % 3 == 0) EXPECT_EQ(after[i], "") << i;
            else EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_EQ(s->txtParziale(2).text(), saved["i120"].toText());

        // Saved again (the code is stored: Yes), the row is the same.
        port().queue(forms::MsgResult::Yes);
        forms::userClick(s->control("cmdSalva"));
        EXPECT_EQ(loadedSheet(), nullptr);
        const db::Recordset again = stored("R1");
        ASSERT_EQ(again.recordCount(), 1);
        for (const std::string& column : saved.columns()) EXPECT_EQ(again[column], saved[column]) << column;
    }
}

void recordPickedCode() { session::designState().TabForm = "27 <- " + session::designState().FormResponse; }
const wizard::Codice codesQuestion[] = {{"27", recordPickedCode, false}};

TEST_F(List2014Test, ThePickerOffersEveryRecordOnTheUniSievesAndHandsBackTheChosenCode) {
    wizard::sovrapponiCodici(codesQuestion);
    store("E1", 2);
    store("A1", 1);  // ASTM: never offered
    store("V1", db::Value{});
    store("", 2);
    session::designState().TabForm = "27";

    forms::Window& picker = forms::form("frmElencoAggregatiSel");
    picker.show();
    EXPECT_EQ(picker.top, 1000);
    forms::Control& grid = picker.control("dataGrid");
    std::vector<std::string> gridCodes;
    for (const auto& row : grid.gridRows) gridCodes.push_back(row.at(0));
    EXPECT_EQ(gridCodes, (std::vector<std::string>{"E1", "V1", ""}));  // the database's order
    EXPECT_EQ(grid.gridColumns.size(), 6u);
    EXPECT_EQ(grid.gridColumnWidths, (std::vector<int>{1800, 4200, 600, 1200, 1200, 1200}));
    EXPECT_EQ(grid.gridRows.at(1).at(2), "16");

    forms::userPick(grid, 1);
    forms::userClick(picker.control("cmdConferm"));
    EXPECT_EQ(session::designState().TabForm, "27 <- V1");
    EXPECT_EQ(forms::app().loaded("frmElencoAggregatiSel"), nullptr);
}

}  // namespace
