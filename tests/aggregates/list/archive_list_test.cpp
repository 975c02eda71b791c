// The archive list: the codes of one series, the switch, Inserisci,
// Cancella and the window code it keeps.

#include "archive_fixture.h"

namespace {

using Codes = std::vector<std::string>;

class ArchiveListTest : public ArchiveTest {
protected:
    void storeBothSeries() {
        for (const char* code : {"b2", "A1", "c3"}) store(code, 2);
        for (const char* code : {"A12", "a10"}) store(code, 1);
    }
    bool astmSelected() { return listControl("optTipoEn", 1).value(); }
    static std::string selected() {
        const forms::Control& lst = listControl("lstAggregati");
        return lst.listIndex() < 0 ? "" : lst.items.at(static_cast<std::size_t>(lst.listIndex()));
    }
    // The open sheet filled as passing percentages (100, then 0) up to
    // SALVA, which is then clicked.
    static void fillAndSave(const std::string& sheetName, const std::string& code) {
        aggregates::SchedaAnalisi& s = *sheet(sheetName);
        forms::userType(s.control("txtCodice"), code);
        forms::userType(s.control("txtAggregato"), "Sabbia");
        forms::Control& mode = s.control("cboColonna");
        forms::userPick(mode, 2);
        ASSERT_EQ(mode.text(), "Passante Percentuale");
        for (const auto& [row, passing] : {std::pair{1, "100"}, std::pair{2, "0"}}) {
            forms::userType(s.txtParziale(row), passing);
            forms::userKey(s.txtParziale(row), forms::keyEnter);
        }
        forms::userType(s.control("txtAssorbimentoVal"), "1");
        forms::userType(s.control("txtMassaVolumicaVal"), "2,65");
        forms::userClick(s.control("cmdSalva"));
        ASSERT_EQ(ArchiveTest::sheet(sheetName), nullptr) << "the sheet is still open";
    }
};

TEST_F(ArchiveListTest, AggregatiListsTheUniEnCodesInCodeOrder) {
    storeBothSeries();
    session::designState().TabForm = "12_B";
    menuAggregati();
    ASSERT_NE(forms::app().loaded("frmElencoAggregati"), nullptr);
    EXPECT_TRUE(list().visible());
    EXPECT_EQ(list().caption, "Finestra elenco aggregati");
    EXPECT_TRUE(list().borderless);
    EXPECT_EQ(list().left, 1000);
    EXPECT_EQ(list().top, 1000);
    EXPECT_TRUE(listControl("optTipoEn", 0).value());
    EXPECT_FALSE(astmSelected());
    // Codes compare without regard to case, so they sort that way too.
    EXPECT_EQ(codes(), (Codes{"A1", "b2", "c3"}));
    EXPECT_EQ(listControl("lstAggregati").listIndex(), -1);
    EXPECT_EQ(session::designState().TabForm, "EAG");
    EXPECT_EQ(session::designState().comStr3, "12_B");
}

TEST_F(ArchiveListTest, TheSeriesSwitchListsEachCodeOfTheSeriesOnce) {
    storeBothSeries();
    menuAggregati();
    click("optTipoEn", 1);
    EXPECT_EQ(codes(), (Codes{"a10", "A12"}));
    // The series already shown, chosen again.
    click("optTipoEn", 1);
    EXPECT_EQ(codes(), (Codes{"a10", "A12"}));
    click("optTipoEn", 0);
    EXPECT_EQ(codes(), (Codes{"A1", "b2", "c3"}));
}

TEST_F(ArchiveListTest, AnEmptySeriesGivesAnEmptyList) {
    store("A12", 1);
    menuAggregati();
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(listControl("optTipoEn", 0).value());
    click("optTipoEn", 1);
    EXPECT_EQ(codes(), Codes{"A12"});
    database().execute("DELETE FROM aggregati");
    click("optTipoEn", 0);
    EXPECT_TRUE(codes().empty());
}

TEST_F(ArchiveListTest, AggregatiOnAnOpenListStartsAgainFromUniEn) {
    storeBothSeries();
    menuAggregati();
    click("optTipoEn", 1);
    menuAggregati();
    EXPECT_FALSE(astmSelected());
    EXPECT_EQ(codes(), (Codes{"A1", "b2", "c3"}));
}

TEST_F(ArchiveListTest, CancellaWithNothingSelectedOnlyRefillsTheList) {
    storeBothSeries();
    menuAggregati();
    click("optTipoEn", 1);
    click("cdmCanc");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Selezionare il codice dell'aggregato \r prima di premere ' Cancella ' ");
    EXPECT_EQ(messages()[0].buttons, forms::MsgButtons::OK);
    EXPECT_EQ(messages()[0].icon, forms::MsgIcon::None);
    EXPECT_EQ(database().query("SELECT * FROM aggregati").recordCount(), 5);
    EXPECT_EQ(codes(), (Codes{"a10", "A12"}));
    EXPECT_EQ(listControl("lstAggregati").listIndex(), -1);
}

TEST_F(ArchiveListTest, CancellaDeletesTheSelectedCodeAtOnce) {
    storeBothSeries();
    store("it's", 1);  // an apostrophe in a code is just a character
    menuAggregati();
    click("optTipoEn", 1);
    for (const char* code : {"A12", "it's"}) {
        select(code);
        click("cdmCanc");
        EXPECT_EQ(count(code), 0) << code;
    }
    EXPECT_TRUE(messages().empty());  // no question asked
    EXPECT_EQ(codes(), Codes{"a10"});
    EXPECT_EQ(listControl("lstAggregati").listIndex(), -1);
    EXPECT_EQ(count("A1"), 1);

    // Another program has put a10 on the other series since the list was
    // filled: the row the list does not show stays.
    select("a10");
    database().execute("UPDATE aggregati SET TipoVaglio = 2 WHERE codice = 'a10'");
    click("cdmCanc");
    EXPECT_EQ(count("a10"), 1);
    EXPECT_TRUE(codes().empty());
}

TEST_F(ArchiveListTest, InserisciOpensTheEmptySheetOfTheSeriesAndDisablesTheList) {
    struct Case {
        int option;
        const char* sheet;
        int rows;
    };
    for (const Case& c : {Case{0, "frmInserAggregati", 23}, Case{1, "frmInserAggregati2", 20}}) {
        menuAggregati();
        if (c.option == 1) click("optTipoEn", 1);
        click("cmdInsert");
        aggregates::SchedaAnalisi* s = sheet(c.sheet);
        ASSERT_NE(s, nullptr) << c.sheet;
        EXPECT_TRUE(s->visible());
        EXPECT_EQ(s->righe(), c.rows);
        EXPECT_EQ(s->control("txtCodice").text(), "");
        EXPECT_FALSE(s->control("txtAggregato").visible);
        EXPECT_FALSE(list().enabled);
        EXPECT_EQ(session::designState().TabForm, "IAG");

        // The list takes no input while the sheet is open.
        click("cdmEsc");
        click("optTipoEn", 1 - c.option);
        EXPECT_NE(forms::app().loaded("frmElencoAggregati"), nullptr);
        EXPECT_EQ(listControl("optTipoEn", c.option).value(), true);

        forms::userClose(*s);
        EXPECT_TRUE(list().enabled);
        EXPECT_EQ(session::designState().TabForm, "EAG");
        click("cdmEsc");
    }
}

// SALVA shows the aggregate, selected, in the list open behind the sheet:
// a new code, and the same code stored again from Modifica Consulta, of
// either series.
TEST_F(ArchiveListTest, SalvaShowsTheAggregateInTheOpenListAtOnce) {
    struct Case {
        int option;
        const char* sheet;
        const char* code;
        Codes listed;
    };
    storeBothSeries();
    for (const Case& c : {Case{0, "frmInserAggregati", "B1", {"A1", "B1", "b2", "c3"}},
                          Case{1, "frmInserAggregati2", "A11", {"a10", "A11", "A12"}}}) {
        SCOPED_TRACE(c.sheet);
        menuAggregati();
        if (c.option == 1) click("optTipoEn", 1);
        click("cmdInsert");
        fillAndSave(c.sheet, c.code);
        EXPECT_TRUE(list().enabled);
        EXPECT_EQ(codes(), c.listed);
        EXPECT_EQ(selected(), c.code);

        // Stored again, with a new density; a row another program stored
        // meanwhile shows as well, as the list is read anew.
        click("cmdConferm");
        ASSERT_NE(sheet(c.sheet), nullptr);
        store("Z9", c.option == 1 ? 1 : 2);
        forms::userType(sheet(c.sheet)->control("txtMassaVolumicaVal"), "2,7");
        port().queue(forms::MsgResult::Yes);
        forms::userClick(sheet(c.sheet)->control("cmdSalva"));
        ASSERT_EQ(sheet(c.sheet), nullptr);
        Codes withZ9 = c.listed;
        withZ9.emplace_back("Z9");
        EXPECT_EQ(codes(), withZ9);
        EXPECT_EQ(selected(), c.code);
        database().execute("DELETE FROM aggregati WHERE codice = 'Z9'");
        click("cdmEsc");
    }
}

// The menu puts an open list back on "EN" while an ASTM sheet is open: the
// aggregate stored there shows among the ASTM codes.
TEST_F(ArchiveListTest, SalvaListsTheSeriesOfTheStoredAggregate) {
    storeBothSeries();
    menuAggregati();
    click("optTipoEn", 1);
    click("cmdInsert");
    menuAggregati();
    ASSERT_FALSE(astmSelected());
    fillAndSave("frmInserAggregati2", "A11");
    EXPECT_TRUE(astmSelected());
    EXPECT_EQ(codes(), (Codes{"a10", "A11", "A12"}));
    EXPECT_EQ(selected(), "A11");
}

// Closed without SALVA, the sheet leaves the list as it was: a row another
// program stored meanwhile shows from the next refill.
TEST_F(ArchiveListTest, ASheetClosedWithoutSavingLeavesTheList) {
    menuAggregati();
    click("cmdInsert");
    store("N1", 2);
    sheet("frmInserAggregati")->unload();
    EXPECT_TRUE(codes().empty());
    click("optTipoEn", 0);
    EXPECT_EQ(codes(), Codes{"N1"});
}

// A code typed with blanks around it is stored without them, so typed again
// with other blanks or letters it is the same aggregate, replaced after the
// question. A code an older build stored with blanks keeps them when its
// sheet is stored again: it stays one aggregate.
TEST_F(ArchiveListTest, SalvaStoresATypedCodeWithoutTheBlanksAround) {
    const std::string question = "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?";
    menuAggregati();
    click("cmdInsert");
    fillAndSave("frmInserAggregati", " G21 ");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(codes(), Codes{"G21"});
    EXPECT_EQ(selected(), "G21");
    for (const char* again : {"G21", "  g21"}) {
        SCOPED_TRACE(again);
        port().clear();
        click("cmdInsert");
        port().queue(forms::MsgResult::Yes);
        fillAndSave("frmInserAggregati", again);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, question);
    }
    EXPECT_EQ(codes(), Codes{"g21"});
    EXPECT_EQ(selected(), "g21");

    database().execute("UPDATE aggregati SET codice = ' G22'");
    menuAggregati();
    EXPECT_EQ(codes(), Codes{" G22"});
    select(" G22");
    click("cmdConferm");
    aggregates::SchedaAnalisi& s = *sheet("frmInserAggregati");
    EXPECT_EQ(s.control("txtCodice").text(), " G22");
    forms::userType(s.control("txtMassaVolumicaVal"), "2,7");
    port().clear();
    port().queue(forms::MsgResult::Yes);
    forms::userClick(s.control("cmdSalva"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, question);
    EXPECT_EQ(codes(), Codes{" G22"});
    EXPECT_EQ(selected(), " G22");
    EXPECT_EQ(database().query("SELECT massaVolumica FROM aggregati WHERE codice = ' G22'")["massaVolumica"].toDouble(),
              2.7);
}

TEST_F(ArchiveListTest, EsciGivesBackTheWindowCodeFoundAtOpening) {
    session::designState().TabForm = "12_B";
    menuAggregati();
    click("cmdInsert");
    EXPECT_EQ(session::designState().TabForm, "IAG");
    forms::userClose(*sheet("frmInserAggregati"));
    EXPECT_EQ(session::designState().TabForm, "EAG");
    click("cdmEsc");
    EXPECT_EQ(forms::app().loaded("frmElencoAggregati"), nullptr);
    EXPECT_EQ(session::designState().TabForm, "12_B");

    // Loaded while a sheet's code is in force, the list keeps the code it had.
    session::designState().TabForm = "IAG";
    forms::form("frmElencoAggregati");
    EXPECT_EQ(session::designState().comStr3, "12_B");
    EXPECT_EQ(session::designState().TabForm, "EAG");
}

}  // namespace
