// One aggregate archive for both editions, as a user who runs a program of
// each on one database has it. The earlier edition knows neither the sieve
// series (TipoVaglio) nor the 14, 10 and 6,3 mm sieves: an aggregate it
// stores again keeps them as stored, unless its own sieve figures changed;
// it never lists, picks, takes or overwrites an ASTM aggregate; and what it
// stores is listed by the current edition under UNI EN, whose sheet asks
// for the three sieves until they are entered, while its codes question
// and combination, which read none of them, take the row as it is. The two
// programs run in two processes that take turns.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_user.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

using session::Edition;
using testing_support::Turn;

// A program on the database, as its user drives it.
class User : public storagetest::ProgramUser {
public:
    using ProgramUser::ProgramUser;

    // Acts the lines; the texts of the messages they showed.
    std::vector<std::string> messagesOf(const std::string& lines) {
        const std::size_t before = port_->shown().size();
        act(lines);
        std::vector<std::string> texts;
        for (std::size_t k = before; k < port_->shown().size(); ++k) texts.push_back(port_->shown()[k].text);
        return texts;
    }
    forms::Control& control(const std::string& target) const { return program_->control(target); }
    std::string text(const std::string& target) const { return control(target).text(); }
    std::vector<std::string> items(const std::string& target) const { return control(target).items; }
    static bool isOpen(const std::string& window) { return testing_support::isShown(window); }
    // The first column of the first row of a query on the database, "" for none.
    std::string sql(const std::string& query) {
        const db::Recordset rows = program_->connessioneScript().query(query);
        return rows.empty() ? "" : rows.rows().front().front().toText();
    }
    void answerYes() { port_->queue(forms::MsgResult::Yes); }

    // Nuovo to the codes of two aggregates: the scripts' road (Dmax 20),
    // the design not saved, its details asked, Fuller's curve.
    void toTheCodes() {
        act(testing_support::stradaFinoAlNome(edition_) +
            "\nanswer n\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2");
    }
};

// Scenario lines that type each value into the box of its row, from row
// `first` on, pressing Enter after each.
std::string rows(const std::string& box, int first, const std::vector<const char*>& values) {
    std::string lines;
    for (const char* value : values) {
        const std::string target = box + std::to_string(first++);
        lines += "set " + target + " " + value + "\nenter " + target + "\n";
    }
    return lines;
}

// Scenario lines that type each value in turn into one box, pressing Enter.
std::string attempts(const std::string& box, const std::vector<const char*>& values) {
    std::string lines;
    for (const char* value : values) lines += "set " + box + " " + value + "\nenter " + box + "\n";
    return lines;
}

// A new aggregate on a sheet opened by Inserisci: code, name, mode, the
// grid's rows (from row 1), absorption, density, SALVA.
std::string newAggregate(const std::string& sheet, const std::string& code, const char* mode, const char* box,
                         const std::vector<const char*>& values) {
    return "click frmElencoAggregati.cmdInsert\nset " + sheet + ".txtCodice " + code + "\nset " + sheet +
           ".txtAggregato Ghiaia " + code + "\npick " + sheet + ".cboColonna " + mode + "\n" +
           rows(sheet + "." + box, 1, values) + "set " + sheet + ".txtAssorbimentoVal 1\nset " + sheet +
           ".txtMassaVolumicaVal 2,65\nclick " + sheet + ".cmdSalva";
}

class SharedArchive : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), database_);
        // A sand as the current edition's UNI EN sheet stores it, every sieve held.
        db::Connection setup;
        setup.open(database_);
        setup.execute(
            "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, TipoColonna, dMax, assorbimento, ModFinezza, "
            "massaVolumica, c160, c125, c100, c80, c63, c50, c40, c32, c25, c20, c16, c14, c12, c10, c8, c6p3, c4, "
            "c2, c1, c0500, c0250, c0125, c0075) VALUES ('S4', 'Sabbia', 2, 2, 4, 1.2, 3.12, 2.65, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 25, 45, 65, 82, 93, 97)");
    }

    testing_support::ScratchFolder folder_;
    const std::string database_ = (folder_.path() / "bralo.sqlite").string();
};

// The grams of the UNI EN sheet on 1000 g: 100, 200, 300 and 400 g on the
// 16, 14, 12 and 10 mm sieves (rows 11 to 14), which reach the total, so
// the finer rows retain everything. Cumulative 10, 30, 60, 100 %; Dmax 20,
// the sieve above the first to retain 5 %.
const std::vector<const char*> gramsS1{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "100", "200", "300", "400"};

TEST_F(SharedArchive, ARowStoredAgainByTheEarlierEditionKeepsItsSeriesAndTheSievesItCannotShow) {
    testing_support::inTurns(
        [&](Turn& turn) {
            User current(Edition::Current, database_);
            current.act("menu Aggregati\nclick frmElencoAggregati.cmdInsert\nset frmInserAggregati.txtCodice S1\n"
                        "set frmInserAggregati.txtAggregato Ghiaia\npick frmInserAggregati.cboColonna Trattenuto "
                        "Grammi\nset frmInserAggregati.txtTotGrammi 1000\n" +
                        rows("frmInserAggregati.txtGrammi", 1, gramsS1) +
                        "set frmInserAggregati.txtAssorbimentoVal 1\nset frmInserAggregati.txtMassaVolumicaVal 2,65\n"
                        "click frmInserAggregati.cmdSalva\nclick frmElencoAggregati.cdmEsc");
            EXPECT_EQ(current.sql("SELECT TipoVaglio || '/' || dMax || '/' || c14 || '/' || c10 || '/' || c6p3 FROM "
                                  "aggregati WHERE codice = 'S1'"),
                      "2/20.0/30.0/100.0/100.0");
            turn.pass();  // the earlier edition stores S1 again with a new density

            // Still listed under UNI EN, and taken by the codes question.
            current.act("menu Aggregati");
            EXPECT_EQ(current.items("frmElencoAggregati.lstAggregati"), (std::vector<std::string>{"S1", "S4"}));
            current.act("click frmElencoAggregati.cdmEsc");
            current.toTheCodes();
            EXPECT_EQ(current.messagesOf("answer S1"), std::vector<std::string>{});
            EXPECT_EQ(current.control("frmQuery27.lblCodAggregati").caption, "S1;");
            turn.pass();  // the earlier edition changes S1's analysis

            // Its three sieves no longer belong to it, and the combination
            // reads none of them: taken as it is, and combined.
            EXPECT_EQ(current.messagesOf("answer S1"), std::vector<std::string>{});
            EXPECT_TRUE(current.isOpen("frmStampaGrafico"));
        },
        [&](Turn& turn) {
            User earlier(Edition::Earlier, database_);
            const std::string consult = "menu Aggregati\npick frmElencoAggregati.lstAggregati S1\n"
                                        "click frmElencoAggregati.cmdConferm\n";
            earlier.act(consult + "set frmInserAggregati.txtMassaVolumicaVal 2,66");
            earlier.answerYes();
            earlier.act("click frmInserAggregati.cmdSalva");
            EXPECT_EQ(earlier.sql("SELECT TipoVaglio || '/' || massaVolumica || '/' || c14 || '/' || c10 || '/' || "
                                  "c6p3 || '/' || i14 || '/' || g14 || '/' || p14 FROM aggregati WHERE codice = 'S1'"),
                      "2/2.66/30.0/100.0/100.0/70.0/200.0/20.0");
            turn.pass();

            // Entered again as cumulative figures: 10 % on 16 mm, 70 % on
            // 12 mm, the rest on 8 mm.
            earlier.act(consult + "pick frmInserAggregati.cboColonna Trattenuto Cumulativo\n" +
                        rows("frmInserAggregati.txtCumulativo", 1,
                             {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "10", "70", "100"}) +
                        "set frmInserAggregati.txtAssorbimentoVal 1\nset frmInserAggregati.txtMassaVolumicaVal 2,66");
            earlier.answerYes();
            earlier.act("click frmInserAggregati.cmdSalva");
            EXPECT_EQ(earlier.sql("SELECT TipoVaglio || '/' || c16 || '/' || c12 || '/' || ifnull(c14, '-') || '/' || "
                                  "ifnull(c10, '-') || '/' || ifnull(c6p3, '-') || '/' || ifnull(i14, '-') || '/' || "
                                  "ifnull(g6p3, '-') FROM aggregati WHERE codice = 'S1'"),
                      "2/10.0/70.0/-/-/-/-/-");
        });
}

// An ASTM gravel of Dmax 25 (cumulative 40 % on 19,1 mm, everything on
// 16 mm), stored by the current edition's ASTM sheet.
TEST_F(SharedArchive, TheEarlierEditionNeitherListsNorTakesNorOverwritesAnAstmAggregate) {
    testing_support::inTurns(
        [&](Turn&) {
            User current(Edition::Current, database_);
            current.act("menu Aggregati\nclick frmElencoAggregati.optTipoEn(1)\n" +
                        newAggregate("frmInserAggregati2", "A25", "Trattenuto Cumulativo", "txtCumulativo",
                                     {"0", "0", "0", "0", "0", "0", "0", "40", "100"}));
            EXPECT_EQ(current.sql("SELECT TipoVaglio || '/' || dMax FROM aggregati WHERE codice = 'A25'"), "1/25.0");
        },
        [&](Turn&) {
            User earlier(Edition::Earlier, database_);
            earlier.act("menu Aggregati");
            EXPECT_EQ(earlier.items("frmElencoAggregati.lstAggregati"), std::vector<std::string>{"S4"});
            // Its own sheet cannot put a UNI analysis under the ASTM code.
            EXPECT_EQ(earlier.messagesOf(newAggregate("frmInserAggregati", "a25", "Trattenuto Cumulativo",
                                                      "txtCumulativo", {"0", "100"})),
                      std::vector<std::string>{"Il codice a25 è già in archivio per un aggregato della serie di vagli "
                                               "ASTM,\rche questo programma non gestisce: scegliere un altro codice"});
            EXPECT_TRUE(earlier.control("frmInserAggregati.cmdSalva").visible);
            EXPECT_EQ(earlier.sql("SELECT TipoVaglio || '/' || NomeAggregato FROM aggregati WHERE codice = 'A25'"),
                      "1/Ghiaia A25");
            earlier.act("close frmInserAggregati\nclick frmElencoAggregati.cdmEsc");

            earlier.toTheCodes();
            EXPECT_EQ(earlier.messagesOf("answer A25"),
                      std::vector<std::string>{"L'aggregato con questo codice è in archivio sulla serie di vagli "
                                               "ASTM:\rquesto programma usa solo i vagli UNI"});
            earlier.act("answer L");
            std::vector<std::string> picked;
            for (const auto& row : earlier.control("frmElencoAggregatiSel.dataGrid").gridRows)
                picked.push_back(row.at(0));
            EXPECT_EQ(picked, std::vector<std::string>{"S4"});
        });
}

TEST_F(SharedArchive, AnEarlierEditionsRowIsListedUnderUniEnTakenAsItIsAndItsSheetAsksForItsThreeSieves) {
    testing_support::inTurns(
        [&](Turn& turn) {
            // 3 % on 20 mm, 40 % on 16, 80 % on 12, the rest on 8: Dmax 20.
            User earlier(Edition::Earlier, database_);
            earlier.act("menu Aggregati\n" +
                        newAggregate("frmInserAggregati", "E1", "Trattenuto Cumulativo", "txtCumulativo",
                                     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "3", "40", "80", "100"}));
            EXPECT_EQ(earlier.sql("SELECT ifnull(TipoVaglio, '-') || '/' || ifnull(c14, '-') FROM aggregati WHERE "
                                  "codice = 'E1'"),
                      "-/-");
            turn.pass();

            // Entered by the current edition, it stays in this list.
            earlier.act("menu Aggregati");
            EXPECT_EQ(earlier.items("frmElencoAggregati.lstAggregati"), (std::vector<std::string>{"E1", "S4"}));
        },
        [&](Turn& turn) {
            User current(Edition::Current, database_);
            current.act("menu Aggregati");
            EXPECT_EQ(current.items("frmElencoAggregati.lstAggregati"), (std::vector<std::string>{"E1", "S4"}));
            current.act("click frmElencoAggregati.optTipoEn(1)");
            EXPECT_EQ(current.items("frmElencoAggregati.lstAggregati"), std::vector<std::string>{});
            current.act("click frmElencoAggregati.optTipoEn(0)\npick frmElencoAggregati.lstAggregati E1\n"
                        "click frmElencoAggregati.cmdConferm");
            // Rows 12, 14 and 16 are the 14, 10 and 6,3 mm sieves: empty,
            // the first open for its figure.
            for (const char* row : {"12", "14", "16"})
                EXPECT_EQ(current.control(std::string("frmInserAggregati.txtCumulativo") + row).text(), "") << row;
            EXPECT_FALSE(current.control("frmInserAggregati.txtCumulativo12").locked);
            EXPECT_EQ(current.messagesOf("click frmInserAggregati.cmdSalva"),
                      std::vector<std::string>{"Mancano i valori dei vagli 14 mm, 10 mm e 6,3 mm:\rinserirli nella "
                                               "griglia prima di salvare"});
            current.act("close frmInserAggregati\nclick frmElencoAggregati.cdmEsc");

            current.toTheCodes();
            EXPECT_EQ(current.messagesOf("answer E1"), std::vector<std::string>{});
            EXPECT_EQ(current.control("frmQuery27.lblCodAggregati").caption, "E1;");
            current.act("click frmQuery27.cdmEsc");

            // Each between the sieves around it (16 mm 40 %, 12 mm 80 %; 8 and
            // 4 mm 100 %), then stored with its series.
            current.act("menu Aggregati\npick frmElencoAggregati.lstAggregati E1\nclick frmElencoAggregati.cmdConferm");
            EXPECT_EQ(current.messagesOf(attempts("frmInserAggregati.txtCumulativo12", {"30", "90", "60"})),
                      (std::vector<std::string>{
                          "Il valore del cumulativo non puo' essere inferiore a quello della riga superiore",
                          "Il valore del cumulativo non puo' essere superiore a quello della riga inferiore"}));
            current.act(attempts("frmInserAggregati.txtCumulativo14", {"90"}) +
                        attempts("frmInserAggregati.txtCumulativo16", {"100"}));
            EXPECT_EQ(current.text("frmInserAggregati.txtParziale12"), "40");
            current.answerYes();
            current.act("click frmInserAggregati.cmdSalva\nclick frmElencoAggregati.cdmEsc");
            EXPECT_EQ(current.sql("SELECT TipoVaglio || '/' || c14 || '/' || i14 || '/' || c10 || '/' || c6p3 FROM "
                                  "aggregati WHERE codice = 'E1'"),
                      "2/60.0/40.0/90.0/100.0");

            current.toTheCodes();
            EXPECT_EQ(current.messagesOf("answer E1"), std::vector<std::string>{});
            EXPECT_EQ(current.control("frmQuery27.lblCodAggregati").caption, "E1;");
            turn.pass();
        });
}

}  // namespace
