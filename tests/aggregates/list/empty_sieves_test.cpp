// A stored aggregate whose row has sieves without figures, as the earlier
// edition stores it (no series, no 14, 10 and 6,3 mm sieves), loaded into
// the UNI EN sheet: the empty sieves are entered before SALVA, each between
// the sieves around it, and an empty sieve is never read as 0.

#include <stdexcept>
#include <string>
#include <vector>

#include "archive_fixture.h"

namespace {

using aggregates::SchedaAnalisi;

// The cumulative % retained on the 23 UNI EN sieves (160 to 0.063 mm);
// nullptr for a sieve without a figure.
using Cumulativi = std::vector<const char*>;
const char* const suffixes[] = {"160", "125", "100", "80",  "63", "50", "40", "32",   "25",   "20",   "16",  "14",
                                "12",  "10",  "8",   "6p3", "4",  "2",  "1",  "0500", "0250", "0125", "0075"};
// 3 % on 20 mm, 40 on 16, 80 on 12, everything on 8 mm; the 14, 10 and
// 6,3 mm sieves (rows 12, 14 and 16) empty.
const Cumulativi earlierRow{"0",  "0",     "0",   "0",     "0",   "0",   "0",   "0",   "0",   "3",   "40", nullptr,
                            "80", nullptr, "100", nullptr, "100", "100", "100", "100", "100", "100", "100"};

class EmptySievesTest : public ArchiveTest {
protected:
    // The row without a series, its passing figures the complements.
    void storeEarlier(const std::string& code, int mode, const Cumulativi& cumulative) {
        std::string names = "codice, NomeAggregato, TipoColonna, dMax, assorbimento, ModFinezza, massaVolumica";
        std::string marks = "?, 'Ghiaia', ?, 20, 1, 6.7, 2.65";
        db::Params values{code, mode};
        for (std::size_t k = 0; k < std::size(suffixes); ++k) {
            const std::string suffix = suffixes[k];
            names += ", c" + suffix + ", " + (suffix == "125" ? "i120" : "i" + suffix) + ", g" + suffix;
            marks += ", ?, ?, ?";
            const bool empty = cumulative[k] == nullptr;
            const double c = empty ? 0 : basic::val(cumulative[k]);
            values.push_back(empty ? db::Value{} : db::Value(c));
            values.push_back(empty ? db::Value{} : db::Value(100 - c));
            values.push_back(empty ? db::Value{} : db::Value(0.0));
        }
        database().execute("INSERT INTO aggregati (" + names + ") VALUES (" + marks + ")", values);
    }
    static SchedaAnalisi& load(const std::string& code) {
        menuAggregati();
        select(code);
        click("cmdConferm");
        SchedaAnalisi* s = sheet("frmInserAggregati");
        if (!s) throw std::runtime_error("sheet not open");
        return *s;
    }
    // Types the value into the box and presses Enter; the message shown, "" for none.
    std::string enter(forms::Control& box, const std::string& value) {
        const std::size_t before = messages().size();
        forms::userType(box, value);
        forms::userKey(box, forms::keyEnter);
        return messages().size() > before ? messages().back().text : "";
    }
};

const char* const belowAbove = "Il valore del cumulativo non puo' essere inferiore a quello della riga superiore";
const char* const aboveBelow = "Il valore del cumulativo non puo' essere superiore a quello della riga inferiore";
const char* const notDecreasing = "Il valore del passante è un valore decrescente ";

TEST_F(EmptySievesTest, TheEmptySievesOpenOneAfterAnotherEachBetweenTheSievesAround) {
    struct Attempt {
        int row;
        const char* value;
        const char* message;  // "" when taken
    };
    const struct {
        int mode;
        std::vector<Attempt> attempts;
    } cases[] = {
        // Cumulative: 14 mm between 40 (16 mm) and 80 (12 mm), 10 mm between
        // 80 and 100, 6,3 mm between 100 and 100.
        {2,
         {{12, "39", belowAbove},
          {12, "81", aboveBelow},
          {12, "60", ""},
          {14, "79", belowAbove},
          {14, "90", ""},
          {16, "99", belowAbove},
          {16, "100", ""}}},
        // Passing: 14 mm between 60 and 20, 10 mm between 20 and 0.
        {3,
         {{12, "61", notDecreasing},
          {12, "19", notDecreasing},
          {12, "40", ""},
          {14, "21", notDecreasing},
          {14, "10", ""},
          {16, "0", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        const std::string code = "E" + std::to_string(c.mode);
        storeEarlier(code, c.mode, earlierRow);
        SchedaAnalisi& s = load(code);
        auto typed = [&](int row) -> forms::Control& {
            return c.mode == 2 ? s.txtCumulativo(row) : s.txtParziale(row);
        };

        // Only the first empty sieve is open; Enter in a loaded box enters nothing.
        EXPECT_EQ(forms::app().focusedControl(), &typed(12));
        for (int r = 1; r <= s.righe(); ++r) EXPECT_EQ(typed(r).locked, r != 12) << r;
        EXPECT_EQ(enter(typed(11), "40"), "");
        EXPECT_EQ(typed(12).text(), "");

        for (const Attempt& a : c.attempts) {
            SCOPED_TRACE(std::to_string(a.row) + " " + a.value);
            ASSERT_FALSE(typed(a.row).locked);
            EXPECT_EQ(enter(typed(a.row), a.value), a.message);
            EXPECT_EQ(typed(a.row).text(), *a.message ? "" : a.value);
        }
        // Each sieve holds both figures, locked; the maximum size and the
        // fineness modulus are found again: Dmax 20, (40 + 7 x 100) / 100.
        EXPECT_EQ(s.txtCumulativo(12).text(), "60");
        EXPECT_EQ(s.txtParziale(14).text(), "10");
        EXPECT_EQ(s.txtCumulativo(16).text(), "100");
        EXPECT_TRUE(s.txtCumulativo(16).locked && s.txtParziale(16).locked);
        EXPECT_EQ(s.control("lblDmaxVal").caption, "20");
        EXPECT_EQ(s.control("lblModuloFinezzaVal").caption, "7,4");
        EXPECT_EQ(forms::app().focusedControl(), &s.control("txtAssorbimentoVal"));

        port().queue(forms::MsgResult::Yes);
        forms::userClick(s.control("cmdSalva"));
        EXPECT_EQ(sheet("frmInserAggregati"), nullptr);
        const db::Recordset row = database().query("SELECT * FROM aggregati WHERE codice = ?", {code});
        EXPECT_EQ(row["TipoVaglio"].toInt64(), 2);
        EXPECT_DOUBLE_EQ(row["c14"].toDouble(), 60);
        EXPECT_DOUBLE_EQ(row["i10"].toDouble(), 10);
        EXPECT_DOUBLE_EQ(row["c6p3"].toDouble(), 100);
        click("cdmEsc");
    }
}

// Sieves empty side by side: the neighbour below an empty sieve is the
// next sieve with a figure, never 0.
TEST_F(EmptySievesTest, AnEmptyNeighbourIsSkipped) {
    Cumulativi row = earlierRow;
    row[12] = nullptr;  // 12 mm as well: rows 12, 13 and 14 empty
    storeEarlier("E", 2, row);
    SchedaAnalisi& s = load("E");
    EXPECT_EQ(enter(s.txtCumulativo(12), "90"), "");  // below it, 100 on 8 mm
    EXPECT_EQ(enter(s.txtCumulativo(13), "89"), belowAbove);
    EXPECT_EQ(enter(s.txtCumulativo(13), "95"), "");
    EXPECT_EQ(enter(s.txtCumulativo(14), "95"), "");
    EXPECT_FALSE(s.txtCumulativo(16).locked);
}

// Grams of one sieve cannot be added alone: SALVA asks for the analysis
// anew, and a mode chosen again starts the grid afresh.
TEST_F(EmptySievesTest, AnAnalysisKeptInGramsIsEnteredAgainInAModeChosenAnew) {
    storeEarlier("G", 1, earlierRow);
    SchedaAnalisi& s = load("G");
    for (int r = 1; r <= s.righe(); ++r) EXPECT_TRUE(s.txtGrammi(r).locked && s.txtCumulativo(r).locked) << r;
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(messages().back().text, "Mancano i valori dei vagli 14 mm, 10 mm e 6,3 mm:\rscegliere il modo di "
                                      "inserimento e inserire di nuovo l'analisi con tutti i vagli");
    EXPECT_EQ(sheet("frmInserAggregati"), &s);

    forms::Control& mode = s.control("cboColonna");
    forms::userPick(mode, 1);
    ASSERT_EQ(mode.text(), "Trattenuto Cumulativo");
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(enter(s.txtCumulativo(r), r < 11 ? "0" : r < 15 ? "50" : "100"), "") << r;
    forms::userType(s.control("txtAssorbimentoVal"), "1");
    forms::userType(s.control("txtMassaVolumicaVal"), "2,65");
    port().queue(forms::MsgResult::Yes);
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(sheet("frmInserAggregati"), nullptr);
    EXPECT_DOUBLE_EQ(database().query("SELECT c10 FROM aggregati WHERE codice = 'G'")["c10"].toDouble(), 50);
}

}  // namespace
