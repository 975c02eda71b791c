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

TEST_F(ArchiveListTest, ACodeSavedInTheSheetIsListedFromTheNextRefill) {
    menuAggregati();
    click("cmdInsert");
    store("N1", 2);  // as the sheet's save would
    sheet("frmInserAggregati")->unload();
    EXPECT_TRUE(codes().empty());
    click("optTipoEn", 0);
    EXPECT_EQ(codes(), Codes{"N1"});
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
