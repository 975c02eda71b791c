// SALVA: the row written to aggregati, the overwrite question and a
// replacement that fails without losing the stored row.

#include <map>
#include <vector>

#include "platform/basic/numbers.h"
#include "session/config.h"
#include "session/connection.h"
#include "sheet_fixture.h"
#include "support/scratch_database.h"
#include "support/sheet_special_numbers.h"
#include "support/write_in_progress.h"

namespace {

using aggregates::SchedaAnalisi;

const char* const overwriteQuestion =
    "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?";

class SaveTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        testing_support::writeDatabase(folder, "archivio", testing_support::schemaScript());
        testing_support::openDesignConnection();
    }

    static db::Recordset stored(const std::string& code) {
        return session::cnn1().query("SELECT * FROM aggregati WHERE codice = ?", {code});
    }
    static long long rows() {
        return session::cnn1().query("SELECT COUNT(*) AS n FROM aggregati").field("n").toInt64();
    }

    // Grams 0, 0, 0, 0, 100, 200, 300, 400 of 1000 on the UNI EN sheet.
    static SchedaAnalisi& completeGramsEN(const std::string& code, const std::string& name) {
        SchedaAnalisi& s = en();
        header(s, "Trattenuto Grammi", "1000");
        type(s.control("txtCodice"), code);
        type(s.control("txtAggregato"), name);
        enterAll({"0", "0", "0", "0", "100", "200", "300", "400"});
        type(s.control("txtAssorbimentoVal"), "1,5");
        type(s.control("txtMassaVolumicaVal"), "2.65");
        return s;
    }
    // Cumulative 0, 10, 20 ... 100 from row 1 on the ASTM sheet.
    static SchedaAnalisi& completeCumulativeASTM(const std::string& code) {
        SchedaAnalisi& s = astm();
        header(s, "Trattenuto Cumulativo");
        type(s.control("txtCodice"), code);
        type(s.control("txtAggregato"), "Pietrisco");
        for (int v = 0; v <= 100; v += 10) typeEnter(*focused(), std::to_string(v));
        type(s.control("txtAssorbimentoVal"), "0,8");
        type(s.control("txtMassaVolumicaVal"), "2,7");
        return s;
    }

    // Grams 0, 100, 200, 300, 400 of 1000 on the ASTM sheet.
    static SchedaAnalisi& completeGramsASTM(const std::string& code) {
        SchedaAnalisi& s = astm();
        header(s, "Trattenuto Grammi", "1000");
        type(s.control("txtCodice"), code);
        enterAll({"0", "100", "200", "300", "400"});
        type(s.control("txtAssorbimentoVal"), "0,8");
        type(s.control("txtMassaVolumicaVal"), "2,7");
        return s;
    }

    // What each column must hold, read off the sheet as it stands.
    static std::map<std::string, double> numbersOnSheet(SchedaAnalisi& s) {
        std::map<std::string, double> expected;
        auto number = [](const std::string& text) { return basic::valComma(text); };
        const bool percentages = s.tipoColonna != 1;
        expected["Totale"] = percentages ? 0 : number(s.control("txtTotGrammi").text());
        expected["dMax"] = number(s.control("lblDmaxVal").caption);
        expected["assorbimento"] = number(s.control("txtAssorbimentoVal").text());
        expected["ModFinezza"] = number(s.control("lblModuloFinezzaVal").caption);
        expected["massaVolumica"] = number(s.control("txtMassaVolumicaVal").text());
        for (int r = 1; r <= s.righe(); ++r) {
            const auto& sieve = s.serie()[static_cast<std::size_t>(r - 1)];
            expected[grading::colonna('g', sieve)] = percentages ? 0 : number(s.txtGrammi(r).text());
            expected[grading::colonna('p', sieve)] = percentages ? 0 : number(s.lblParziale(r).caption);
            expected[grading::colonna('c', sieve)] = number(s.txtCumulativo(r).text());
            expected[grading::colonna('i', sieve)] = number(s.txtParziale(r).text());
        }
        expected["TipoColonna"] = s.tipoColonna;
        expected["TipoVaglio"] = s.tipoVaglio();
        return expected;
    }

    testing_support::ScratchFolder folder;
};

TEST_F(SaveTest, AUniEnGramsAnalysisIsStoredColumnByColumn) {
    SchedaAnalisi& s = completeGramsEN("l'inerte", "Sabbia d'Adda");
    EXPECT_EQ(s.control("lblDmaxVal").caption, "80");
    EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "9,1");
    const auto expected = numbersOnSheet(s);
    forms::userClick(s.control("cmdSalva"));

    EXPECT_TRUE(messages().empty());  // a new code: no question
    EXPECT_EQ(forms::app().loaded("frmInserAggregati"), nullptr);
    EXPECT_EQ(session::designState().TabForm, "EAG");

    db::Recordset row = stored("l'inerte");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.columns().size(), 102u);
    EXPECT_EQ(row["NomeAggregato"].toText(), "Sabbia d'Adda");
    EXPECT_EQ(row["serie"].toText(), "UNI");
    EXPECT_EQ(expected.size(), 99u);  // every other column
    for (const auto& [column, value] : expected) {
        ASSERT_FALSE(row[column].isNull()) << column;
        EXPECT_DOUBLE_EQ(row[column].toDouble(), value) << column;
    }
    EXPECT_DOUBLE_EQ(row["Totale"].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(row["assorbimento"].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(row["massaVolumica"].toDouble(), 2.65);
    EXPECT_DOUBLE_EQ(row["ModFinezza"].toDouble(), 9.1);
    EXPECT_DOUBLE_EQ(row["g63"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(row["p50"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(row["c40"].toDouble(), 60);
    EXPECT_DOUBLE_EQ(row["i120"].toDouble(), 100);  // the 125 mm passing column
    EXPECT_DOUBLE_EQ(row["c0075"].toDouble(), 100);
    EXPECT_EQ(row["TipoColonna"].toInt64(), 1);
    EXPECT_EQ(row["TipoVaglio"].toInt64(), 2);
}

TEST_F(SaveTest, AnAstmPercentageAnalysisStoresZeroGramsByPosition) {
    SchedaAnalisi& s = completeCumulativeASTM("P1");
    const auto expected = numbersOnSheet(s);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(forms::app().loaded("frmInserAggregati2"), nullptr);

    db::Recordset row = stored("P1");
    ASSERT_EQ(row.recordCount(), 1);
    for (const auto& [column, value] : expected) EXPECT_DOUBLE_EQ(row[column].toDouble(), value) << column;
    EXPECT_DOUBLE_EQ(row["Totale"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(row["g160"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(row["p0075"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(row["c160"].toDouble(), 0);   // 100 mm, row 1
    EXPECT_DOUBLE_EQ(row["c125"].toDouble(), 10);  // 76 mm, row 2
    EXPECT_DOUBLE_EQ(row["i120"].toDouble(), 90);
    EXPECT_DOUBLE_EQ(row["c0075"].toDouble(), 100);  // 0.075 mm, row 20
    EXPECT_DOUBLE_EQ(row["assorbimento"].toDouble(), 0.8);
    EXPECT_EQ(row["TipoColonna"].toInt64(), 2);
    EXPECT_EQ(row["TipoVaglio"].toInt64(), 1);
    for (const char* suffix : {"14", "10", "6p3"})
        for (char family : {'g', 'p', 'c', 'i'})
            EXPECT_TRUE(row[family + std::string(suffix)].isNull()) << family << suffix;
}

TEST_F(SaveTest, AStoredCodeIsReplacedOnlyAfterYes) {
    forms::userClick(completeCumulativeASTM("A1").control("cmdSalva"));
    ASSERT_EQ(rows(), 1);

    // No: nothing written, nothing zeroed, the sheet stays open.
    SchedaAnalisi& s = en();
    header(s, "Passante Percentuale");
    type(s.control("txtCodice"), "a1");  // codes compare without regard to case
    for (const char* v : {"100", "100", "100", "100", "0"}) typeEnter(*focused(), v);
    type(s.control("txtAssorbimentoVal"), "2");
    type(s.control("txtMassaVolumicaVal"), "2,6");
    port().queue(forms::MsgResult::No);
    forms::userClick(s.control("cmdSalva"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, overwriteQuestion);
    EXPECT_EQ(messages()[0].buttons, forms::MsgButtons::YesNo);
    EXPECT_EQ(messages()[0].icon, forms::MsgIcon::Information);
    ASSERT_EQ(forms::app().loaded("frmInserAggregati"), &s);
    EXPECT_EQ(s.txtGrammi(1).text(), "");
    EXPECT_EQ(s.control("txtTotGrammi").text(), "");
    EXPECT_EQ(stored("A1")["TipoVaglio"].toInt64(), 1);

    // Yes: the ASTM row gives way to the UNI EN one.
    port().queue(forms::MsgResult::Yes);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(forms::app().loaded("frmInserAggregati"), nullptr);
    EXPECT_EQ(rows(), 1);
    db::Recordset row = stored("A1");
    EXPECT_EQ(row["codice"].toText(), "a1");
    EXPECT_EQ(row["TipoVaglio"].toInt64(), 2);
    EXPECT_EQ(row["TipoColonna"].toInt64(), 3);
    EXPECT_DOUBLE_EQ(row["i0075"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(row["c63"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(row["g14"].toDouble(), 0);
}

// Another program stores the same code while it holds the file: SALVA
// waits for it to finish, then asks before replacing what it stored (No
// keeps it), where writing the code a second time would fail.
TEST_F(SaveTest, ACodeAnotherProgramStoresMeanwhileIsAskedAboutNotWrittenTwice) {
    SchedaAnalisi& s = completeGramsEN("G1", "Ghiaia");
    {
        const testing_support::WriteInProgress otherProgram(
            session::databaseFile(),
            "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio) VALUES ('G1', 'altro', 1)");
        port().queue(forms::MsgResult::No);
        forms::userClick(s.control("cmdSalva"));
    }
    EXPECT_EQ(testing_support::messageTexts(port()), std::vector<std::string>{overwriteQuestion});
    EXPECT_EQ(forms::app().loaded("frmInserAggregati"), &s);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(stored("G1")["NomeAggregato"].toText(), "altro");
}

TEST_F(SaveTest, ARefusedReplacementKeepsTheStoredRow) {
    forms::userClick(completeGramsEN("G1", "Ghiaia").control("cmdSalva"));
    session::cnn1().executeScript(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON aggregati WHEN NEW.NomeAggregato = 'rifiutato' "
        "BEGIN SELECT RAISE(ABORT, 'inserimento rifiutato'); END;");

    SchedaAnalisi& s = completeGramsEN("G1", "rifiutato");
    port().queue(forms::MsgResult::Yes);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_NE(lastMessage().find("un dato non rispetta un vincolo del database"), std::string::npos) << lastMessage();
    EXPECT_EQ(forms::app().loaded("frmInserAggregati"), &s);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(stored("G1")["NomeAggregato"].toText(), "Ghiaia");
}

// A write the database refuses leaves a percentage sheet as the user had
// it: no grams box shows with a 0 in it, so SALVA again stores the same
// percentages, not a grams analysis of zeros.
TEST_F(SaveTest, ARefusedWriteLeavesAPercentageSheetAsTyped) {
    session::cnn1().executeScript(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON aggregati WHEN NEW.NomeAggregato = 'rifiutato' "
        "BEGIN SELECT RAISE(ABORT, 'inserimento rifiutato'); END;");
    SchedaAnalisi& s = completeCumulativeASTM("P1");
    type(s.control("txtAggregato"), "rifiutato");
    forms::userClick(s.control("cmdSalva"));
    ASSERT_EQ(forms::app().loaded("frmInserAggregati2"), &s);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(s.control("txtTotGrammi").text(), "");
    for (int r = 1; r <= s.righe(); ++r) {
        EXPECT_EQ(s.txtGrammi(r).text(), "") << r;
        EXPECT_FALSE(s.txtGrammi(r).visible) << r;
    }

    session::cnn1().executeScript("DROP TRIGGER rifiuta");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(forms::app().loaded("frmInserAggregati2"), nullptr);
    db::Recordset row = stored("P1");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row["TipoColonna"].toInt64(), 2);
    EXPECT_DOUBLE_EQ(row["Totale"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(row["c125"].toDouble(), 10);
}

TEST_F(SaveTest, ValuesThatAreNoNumbersAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"txtMassaVolumicaVal", "2,65 kg", "Valore non numerico per Massa volumica : '2,65 kg'"},
        {"txtAssorbimentoVal", "circa 1", "Valore non numerico per Assorbimento : 'circa 1'"},
        {"txtCodice", "  ", "Inserire il codice dell'aggregato"},
    };
    for (const Case& c : cases) {
        SchedaAnalisi& s = completeGramsEN("N1", "Sabbia");
        type(s.control(c.control), c.text);
        forms::userClick(s.control("cmdSalva"));
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(forms::app().loaded("frmInserAggregati"), &s);
        EXPECT_EQ(rows(), 0);
        s.unload();
    }
    // A grams box edited after its row was entered.
    SchedaAnalisi& s = completeGramsEN("N1", "Sabbia");
    type(s.txtGrammi(3), "tre");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(lastMessage(), "Valore non numerico per grammi vaglio 100 : 'tre'");
    EXPECT_EQ(rows(), 0);
}

// A grid whose entry stopped at a sieve, its value refused by the engine or
// typed and never entered: SALVA names that sieve's box and what it holds,
// not the maximum size the grid never reached. The absorption and density
// are typed straight into their boxes, as the sheet shows them after a grid
// completed once.
TEST_F(SaveTest, AnUnfinishedGridIsRefusedNamingTheSieveBox) {
    struct Case {
        SchedaAnalisi& (*sheet)();
        const char* mode;
        const char* total;
        std::vector<std::string> entered;
        const char* typed;  // in the next box of the mode's column
        bool enter;         // Enter on it: the engine refuses the value and empties the box
        const char* message;
    };
    const Case cases[] = {
        {en,
         "Trattenuto Cumulativo",
         "",
         {"0", "0", "0"},
         "tre",
         false,
         "Valore non numerico per %cumul vaglio 80 : 'tre'"},
        {en,
         "Passante Percentuale",
         "",
         {"100", "97"},
         "9o",
         false,
         "Valore non numerico per passante vaglio 100 : '9o'"},
        {astm, "Trattenuto Grammi", "1000", {"0", "100"}, "abc", true, "Valore non numerico per grammi vaglio 63 : ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SchedaAnalisi& s = c.sheet();
        header(s, c.mode, c.total);
        enterAll(c.entered);
        forms::Control& box = *focused();
        if (c.enter) typeEnter(box, c.typed);
        else type(box, c.typed);
        type(s.control("txtAssorbimentoVal"), "1,5");
        type(s.control("txtMassaVolumicaVal"), "2,65");
        forms::userClick(s.control("cmdSalva"));
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(rows(), 0);
        s.unload();
    }
}

// Infinities and not-a-number never reach the archive: in grams mode the
// save reads every box of both sheets.
TEST_F(SaveTest, SpecialValuesAreRefusedInEveryNumberBoxOfBothSheets) {
    EXPECT_EQ(testing_support::expectSpecialWordsRefusedBySave(completeGramsEN("N1", "Sabbia"), port(), rows),
              3 + 3 * 23);
    en().unload();
    EXPECT_EQ(testing_support::expectSpecialWordsRefusedBySave(completeGramsASTM("N2"), port(), rows), 3 + 3 * 20);
    // The sheets were whole: they save once the numbers are back.
    forms::userClick(astm().control("cmdSalva"));
    EXPECT_EQ(rows(), 1);
}

// A density or an absorption no aggregate can have never reaches the
// archive, from either sheet.
TEST_F(SaveTest, ImpossibleDensitiesAndAbsorptionsAreRefusedOnBothSheets) {
    testing_support::expectImpossibleFiguresRefusedBySave(completeGramsEN("N1", "Sabbia"), port(), rows);
    EXPECT_EQ(stored("N1")["massaVolumica"].toDouble(), 8);
    session::cnn1().execute("DELETE FROM aggregati");
    testing_support::expectImpossibleFiguresRefusedBySave(completeCumulativeASTM("N2"), port(), rows);
    EXPECT_EQ(stored("N2")["assorbimento"].toDouble(), 100);
}

}  // namespace
