// SALVA on the earlier edition's sheet: the 89 columns of its row, NULL in
// the columns the earlier row lacks, the zeroing of an unused grams column,
// the overwrite question, and what another program on the file does
// meanwhile.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive_2014_fixture.h"
#include "edition2014/archive/aggregate_record_2014.h"
#include "edition2014/archive/sieve_series_2014.h"
#include "platform/basic/numbers.h"
#include "support/acting_port.h"
#include "support/sheet_special_numbers.h"
#include "support/write_in_progress.h"

namespace {

using aggregates::SchedaAnalisi;

const char* const overwriteQuestion =
    "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?";
const char* const astmCode = "Il codice S1 è già in archivio per un aggregato della serie di vagli ASTM,\rche questo "
                             "programma non gestisce: scegliere un altro codice";

class Save2014Test : public Archive2014Test {
protected:
    // Grams 0, 0, 0, 0, 0, 0, 100, 200, 300, 400 of 1000.
    static SchedaAnalisi& completeGrams(const std::string& code) {
        SchedaAnalisi& s = sheet();
        header(s, code, "Trattenuto Grammi", "1000");
        enterAll({"0", "0", "0", "0", "0", "0", "100", "200", "300", "400"});
        lastEntries(s, "1,5", "2.65");
        return s;
    }
    // The sand of the worked example: cumulative entry, Dmax 4, modulus 2,9.
    static SchedaAnalisi& completeSand(const std::string& code) {
        SchedaAnalisi& s = sheet();
        header(s, code, "Trattenuto Cumulativo");
        std::vector<std::string> cumulative(13, "0");
        for (const char* v : {"3", "15", "40", "65", "80", "90", "100"}) cumulative.emplace_back(v);
        enterAll(cumulative);
        lastEntries(s, "1,5", "2,65");
        return s;
    }

    // Every column of the earlier row with the number the sheet shows.
    static std::map<std::string, double> numbersOnSheet(SchedaAnalisi& s, bool grams) {
        auto number = [](const std::string& text) { return basic::valComma(text); };
        std::map<std::string, double> expected{{"Totale", grams ? number(s.control("txtTotGrammi").text()) : 0},
                                               {"dMax", number(s.control("lblDmaxVal").caption)},
                                               {"assorbimento", number(s.control("txtAssorbimentoVal").text())},
                                               {"ModFinezza", number(s.control("lblModuloFinezzaVal").caption)},
                                               {"massaVolumica", number(s.control("txtMassaVolumicaVal").text())},
                                               {"TipoColonna", s.tipoColonna}};
        for (int r = 1; r <= 20; ++r) {
            const auto& sieve = edition2014::serieSetacci2014()[static_cast<std::size_t>(r - 1)];
            expected[grading::colonna('g', sieve)] = grams ? number(s.txtGrammi(r).text()) : 0;
            expected[grading::colonna('p', sieve)] = grams ? number(s.lblParziale(r).caption) : 0;
            expected[grading::colonna('c', sieve)] = number(s.txtCumulativo(r).text());
            expected[grading::colonna('i', sieve)] = number(s.txtParziale(r).text());
        }
        return expected;
    }

    // series: the TipoVaglio the row keeps (NULL for a row of this edition).
    static void expectStored(const db::Recordset& row, const std::map<std::string, double>& expected,
                             const db::Value& series = {}) {
        EXPECT_EQ(expected.size(), 86u);  // with code, name and series: 89
        for (const auto& [column, value] : expected) {
            ASSERT_FALSE(row[column].isNull()) << column;
            EXPECT_DOUBLE_EQ(row[column].toDouble(), value) << column;
        }
        // The columns the earlier row does not have.
        EXPECT_EQ(row["TipoVaglio"], series);
        for (const char* suffix : {"14", "10", "6p3"})
            for (char family : {'g', 'p', 'c', 'i'})
                EXPECT_TRUE(row[family + std::string(suffix)].isNull()) << family << suffix;
    }
};

TEST_F(Save2014Test, TheRecordNamesItsEightyNineColumnsInOrder) {
    SchedaAnalisi& s = completeSand("S1");
    const aggregates::LetturaScheda lettura = edition2014::leggiRecord2014(s, false);
    ASSERT_TRUE(lettura.record);
    const auto& columns = lettura.record->colonne;
    ASSERT_EQ(columns.size(), 89u);
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 10),
              (std::vector<std::string>{"codice", "NomeAggregato", "Totale", "serie", "dMax", "assorbimento",
                                        "ModFinezza", "massaVolumica", "g160", "g125"}));
    EXPECT_EQ(columns[27], "g0075");
    EXPECT_EQ(columns[28], "p160");
    EXPECT_EQ(columns[48], "c160");
    EXPECT_EQ(columns[69], "i120");
    EXPECT_EQ(columns[87], "i0075");
    EXPECT_EQ(columns[88], "TipoColonna");
    // The worked example: ('S1','Sabbia',0,'UNI',4,1.5,2.9,2.65,0,0, ... ,2)
    const auto& values = lettura.record->valori;
    EXPECT_EQ(values[0], db::Value("S1"));
    EXPECT_EQ(values[2], db::Value(0.0));
    EXPECT_EQ(values[3], db::Value("UNI"));
    EXPECT_EQ(values[4], db::Value(4.0));
    EXPECT_EQ(values[5], db::Value(1.5));
    EXPECT_EQ(values[6], db::Value(2.9));
    EXPECT_EQ(values[7], db::Value(2.65));
    EXPECT_EQ(values[8], db::Value(0.0));
    EXPECT_EQ(values[87], db::Value(0.0));
    EXPECT_EQ(values[88], db::Value(2LL));
}

TEST_F(Save2014Test, AGramsAnalysisIsStoredColumnByColumn) {
    SchedaAnalisi& s = completeGrams("G'1");  // an apostrophe is just a character
    const auto expected = numbersOnSheet(s, true);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_TRUE(messages().empty());  // a new code: no question
    EXPECT_EQ(loadedSheet(), nullptr);
    EXPECT_EQ(session::designState().TabForm, "EAG");

    const db::Recordset row = stored("G'1");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row["NomeAggregato"].toText(), "Aggregato G'1");
    EXPECT_EQ(row["serie"].toText(), "UNI");
    expectStored(row, expected);
    EXPECT_DOUBLE_EQ(row["g40"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(row["p25"].toDouble(), 30);
    EXPECT_DOUBLE_EQ(row["i120"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(row["c0075"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(row["assorbimento"].toDouble(), 1.5);
}

TEST_F(Save2014Test, WithoutTheGramsColumnTheSampleGramsAndPartialsAreZero) {
    // A percentage entry, and a grams entry whose total was emptied (its
    // first grams box hides), both keep only cumulative and passing values.
    for (bool grams : {false, true}) {
        SchedaAnalisi& s = grams ? completeGrams("Z1") : completeSand("Z1");
        if (grams) type(s.control("txtTotGrammi"), "");
        const auto expected = numbersOnSheet(s, false);
        forms::userClick(s.control("cmdSalva"));
        const db::Recordset row = stored("Z1");
        ASSERT_EQ(row.recordCount(), 1);
        expectStored(row, expected);
        EXPECT_EQ(row["TipoColonna"].toInt64(), grams ? 1 : 2);
        session::cnn1().execute("DELETE FROM aggregati");
    }
}

TEST_F(Save2014Test, AStoredCodeIsReplacedOnlyAfterYes) {
    // A UNI EN row of the current edition with the same code (codes are one
    // set): it keeps its series, and its 14 mm sieve, whose figure belongs
    // to another analysis, is left empty.
    session::cnn1().execute(
        "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, g14) VALUES ('s1', 'vecchio', 2, 7)");

    SchedaAnalisi& s = completeSand("S1");
    port().queue(forms::MsgResult::No);
    forms::userClick(s.control("cmdSalva"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, overwriteQuestion);
    EXPECT_EQ(messages()[0].buttons, forms::MsgButtons::YesNo);
    EXPECT_EQ(messages()[0].icon, forms::MsgIcon::Information);
    ASSERT_EQ(loadedSheet(), &s);
    EXPECT_EQ(s.txtGrammi(1).text(), "");  // nothing zeroed
    EXPECT_EQ(stored("S1")["NomeAggregato"].toText(), "vecchio");

    const auto expected = numbersOnSheet(s, false);
    port().queue(forms::MsgResult::Yes);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(loadedSheet(), nullptr);
    EXPECT_EQ(rows(), 1);
    const db::Recordset row = stored("S1");
    EXPECT_EQ(row["codice"].toText(), "S1");
    expectStored(row, expected, 2LL);
}

TEST_F(Save2014Test, ASheetWithoutCodeOrWithANonNumberIsNotSaved) {
    SchedaAnalisi& s = completeSand("S1");
    type(s.control("txtMassaVolumicaVal"), "2,6x");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(lastMessage(), "Valore non numerico per Massa volumica : '2,6x'");

    type(s.control("txtMassaVolumicaVal"), "2,6");
    type(s.control("txtCodice"), " ");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(lastMessage(), "Inserire il codice dell'aggregato");
    EXPECT_EQ(loadedSheet(), &s);
    EXPECT_EQ(rows(), 0);
}

// A grid whose entry stopped at a sieve typed and never entered: SALVA
// names that sieve's box, not the maximum size the grid never reached.
TEST_F(Save2014Test, AnUnfinishedGridIsRefusedNamingTheSieveBox) {
    SchedaAnalisi& s = sheet();
    header(s, "S1", "Trattenuto Cumulativo");
    enterAll({"0", "0"});
    type(*forms::app().focusedControl(), "5%");
    lastEntries(s, "1,5", "2,65");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(lastMessage(), "Valore non numerico per %cumul vaglio 100 : '5%'");
    EXPECT_EQ(rows(), 0);
}

// Infinities and not-a-number never reach the archive: in grams mode the
// save reads every box of the sheet.
TEST_F(Save2014Test, SpecialValuesAreRefusedInEveryNumberBox) {
    SchedaAnalisi& s = completeGrams("N1");
    EXPECT_EQ(testing_support::expectSpecialWordsRefusedBySave(s, port(), rows), 3 + 3 * 20);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(rows(), 1);
}

TEST_F(Save2014Test, ImpossibleDensitiesAndAbsorptionsAreRefused) {
    testing_support::expectImpossibleFiguresRefusedBySave(completeSand("S1"), port(), rows);
}

// Another program on the file acts while the overwrite question is open:
// SALVA checks the stored row again inside its write. An ASTM aggregate
// stored meanwhile is refused in the ASTM words and left as it is (the
// UNI figures never go into it); a row deleted meanwhile is stored anew,
// and only then is the sheet closed as saved.
TEST_F(Save2014Test, WhatAnotherProgramDidWhileTheQuestionWasOpenIsCheckedInsideTheWrite) {
    const struct {
        const char* meanwhile;
        std::vector<std::string> messages;
        const char* stored;  // series / name
        bool saved;
    } cases[] = {
        {"UPDATE aggregati SET TipoVaglio = 1, NomeAggregato = 'Pietrisco ASTM' WHERE codice = 'S1'",
         {overwriteQuestion, astmCode},
         "1/Pietrisco ASTM",
         false},
        {"DELETE FROM aggregati WHERE codice = 'S1'", {overwriteQuestion}, "-/Aggregato S1", true},
    };
    db::Connection otherProgram;
    otherProgram.open(session::databaseFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        session::cnn1().execute("DELETE FROM aggregati");
        session::cnn1().execute(
            "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio) VALUES ('S1', 'vecchio', 2)");
        port().clear();
        forms::app().setMessagePort(std::make_shared<testing_support::ActingPort>(
            port(), overwriteQuestion, [&] { otherProgram.execute(c.meanwhile); }));
        SchedaAnalisi& s = completeSand("S1");
        port().queue(forms::MsgResult::Yes);
        forms::userClick(s.control("cmdSalva"));
        EXPECT_EQ(testing_support::messageTexts(port()), c.messages);
        EXPECT_EQ(session::cnn1()
                      .query("SELECT ifnull(TipoVaglio, '-') || '/' || NomeAggregato AS riga FROM aggregati")
                      .field("riga")
                      .toText(),
                  c.stored);
        EXPECT_EQ(rows(), 1);
        EXPECT_EQ(loadedSheet() == nullptr, c.saved);
        if (forms::Window* open = loadedSheet()) forms::app().runEvent([open] { open->unload(); });
    }
}

// Another program holds the file while it stores S1 anew on the ASTM
// sieves: SALVA waits for it to finish, then finds the ASTM aggregate and
// refuses in its words, without the question and without a failed write.
TEST_F(Save2014Test, ASaveWaitsForAnotherProgramsWriteAndChecksWhatItLeft) {
    session::cnn1().execute("INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio) VALUES ('S1', 'vecchio', 2)");
    SchedaAnalisi& s = completeSand("S1");
    {
        const testing_support::WriteInProgress otherProgram(
            session::databaseFile(),
            "UPDATE aggregati SET TipoVaglio = 1, NomeAggregato = 'Pietrisco ASTM' WHERE codice = 'S1'");
        port().queue(forms::MsgResult::Yes);
        forms::userClick(s.control("cmdSalva"));
    }
    EXPECT_EQ(testing_support::messageTexts(port()), std::vector<std::string>{astmCode});
    EXPECT_EQ(stored("S1")["NomeAggregato"].toText(), "Pietrisco ASTM");
    EXPECT_EQ(loadedSheet(), &s);
}

}  // namespace
