// The formwork answers both editions share, "15" without removal and the
// strength required at removal ("15_x_x_n"), in either edition: the
// current one takes a strength typed for cylinders in cubes and asks the
// steam or final question next, the earlier one takes it as typed and asks
// the chloride class.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "edition2014/flow/flow_2014.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "support/fixture_rows.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "wizard/wizard_fixture.h"

namespace {

using session::Edition;

const std::string kSchema = std::string(testing_support::tpCementoTable) + testing_support::tempScasseroTable + R"(
INSERT INTO tempScassero VALUES ('5-9', 20, 70, 90, 95);
)";

// The 28-day curves the fixtures share ("42.5 R": 100 − 100 × a/c) and the
// 3-day curve of "42.5 R": 58 − 60 × a/c.
void writeCurves(db::Connection& conn) {
    const testing_support::LinearCurve threeDays[] = {{"42.5 R", 3, 58, 60}};
    testing_support::writeStrengthCurves(conn, threeDays);
}

class FormworkEditions : public WizardTest {
protected:
    // A fresh session of the edition (the earlier one's windows and codes
    // over the current ones) on the reference database, with a design of
    // reinforced cubes of CEM I 42.5 R, Rck 30 under control A, whose
    // limit 0,66 governs, and removal at 3 days in the band 5-9 °C (70 %).
    void start(Edition edition) {
        session_.reset();
        session_.emplace(edition);
        port_ = session_->port();
        panel::registerSummaryPanel();
        questions::registraFamiglie();
        if (edition == Edition::Earlier) edition2014::registraFlusso2014();
        registerPlain("frmQuery16");
        testing_support::writeDatabase(folder_, "formwork-editions", kSchema, writeCurves);
        testing_support::openDesignConnection();

        session::DesignState& s = testing_support::newCubesDesign();
        s.Armatura = true;
        s.rckSel = 30;
        s.kDelta = 3.5;
        s.ACRcksel = 0.66;
        s.ACRiferimento = 0.66;
        s.ggScassero = 3;
        s.tempScassero = "5-9";
        s.varTempScassero = 70;
        s.valGiornAddiScassero = 1;
    }

    static void give(const std::string& code, const std::string& response) {
        forms::app().runEvent([&] {
            forms::form("frmQuery" + code).show();
            state().FormResponse = response;
        });
        dispatch(code);
    }

    std::vector<std::string> messages() const { return testing_support::messageTexts(*port_); }

private:
    testing_support::ScratchFolder folder_;
};

// A figure of each edition.
template <class T> struct PerEdition {
    T current;
    T earlier;
    const T& of(Edition edition) const { return edition == Edition::Current ? current : earlier; }
};

TEST_F(FormworkEditions, TheSharedAnswersInEitherEdition) {
    struct Case {
        const char* what;
        const char* code;
        const char* answer;
        PerEdition<const char*> specimens{"Cubici", "Cubici"};
        PerEdition<basic::Integer> airReduction{0, 0};
        double accelerator = 1;  // valGiornAddiScassero
        basic::Integer development = 70;
        // What the answer leaves: the strength at removal and its limit (0
        // and 2 for none), the governing ratio and the final strength where
        // the case settles them, that ratio as the panel writes it beside a
        // final strength, and whether the question stays open (else
        // the current edition asks the steam or final question, the earlier
        // one the chloride class).
        PerEdition<double> rckScassero{0, 0};
        PerEdition<double> rapACScassero{2, 2};
        std::optional<double> governing = std::nullopt;
        std::optional<basic::Integer> rckFinale = std::nullopt;
        std::string governingOnPanel{};
        bool staysOpen = false;
    };
    const Case cases[] = {
        // The curve's 34 at the class's 0,66 is class 30 plus 4; the
        // accelerator's factor goes back to 1.
        {.what = "no removal",
         .code = "15",
         .answer = "N",
         .accelerator = 1.2,
         .governing = 0.66,
         .rckFinale = 34,
         .governingOnPanel = "0,66"},
        // 15 with the accelerator asks truncated(100 / 70 × 15 / 1,2) = 17
        // of the 3-day curve: 0,68, weaker than the class's 0,66.
        {.what = "a weak strength",
         .code = "15_x_x_n",
         .answer = "15",
         .accelerator = 1.2,
         .rckScassero = {15, 15},
         .rapACScassero = {0.68, 0.68},
         .governing = 0.66,
         .rckFinale = 34,
         .governingOnPanel = "0,66"},
        // 25 asks 29: 0,48 governs; the curve's 52 there rounds up to class
        // 50 plus 4, whose ratio 0,46 is taken.
        {.what = "a strength that governs",
         .code = "15_x_x_n",
         .answer = "25",
         .accelerator = 1.2,
         .rckScassero = {25, 25},
         .rapACScassero = {0.48, 0.48},
         .governing = 0.46,
         .rckFinale = 54,
         .governingOnPanel = "0,46"},
        // A cylinder's 20 is the cube's 25, which asks truncated(100 / 70 ×
        // 25) = 35: 0,38. The earlier edition asks 28 for the 20 as typed:
        // 0,50.
        {.what = "cylinders",
         .code = "15_x_x_n",
         .answer = "20",
         .specimens = {"Cilindrici", "Cylinder"},
         .rckScassero = {25, 20},
         .rapACScassero = {0.38, 0.5}},
        // Entrained air raises the 20 looked up: by 20 % to 25, 35 on the
        // curve, 0,38; by the earlier edition's 15 % to 23,5, 33, 0,41.
        {.what = "entrained air",
         .code = "15_x_x_n",
         .answer = "20",
         .airReduction = {20, 15},
         .rckScassero = {20, 20},
         .rapACScassero = {0.38, 0.41}},
        // A band without strength development at the removal age gives no
        // limit: the answer stops, naming the band, and its question stays.
        {.what = "no strength development",
         .code = "15_x_x_n",
         .answer = "10",
         .development = 0,
         .governing = 0.66,
         .staysOpen = true},
    };
    for (const Case& c : cases)
        for (const Edition edition : {Edition::Current, Edition::Earlier}) {
            SCOPED_TRACE(std::string(c.what) + (edition == Edition::Current ? ", current" : ", earlier"));
            start(edition);
            session::DesignState& s = state();
            s.Cubici = c.specimens.of(edition);
            s.additivoAerante = c.airReduction.of(edition) != 0;
            s.valRiduzioneAerante = c.airReduction.of(edition);
            s.valGiornAddiScassero = c.accelerator;
            s.additivoScassero = c.accelerator != 1;
            s.varTempScassero = c.development;

            give(c.code, c.answer);
            EXPECT_DOUBLE_EQ(s.rckScassero, c.rckScassero.of(edition));
            EXPECT_DOUBLE_EQ(s.rapACScassero, c.rapACScassero.of(edition));
            if (c.governing) {
                EXPECT_DOUBLE_EQ(s.ACRiferimento, *c.governing);
            }
            if (c.rckFinale) {
                EXPECT_EQ(s.rckFinale, *c.rckFinale);
                EXPECT_THAT(panel("lblACMin"), ::testing::EndsWith("= " + c.governingOnPanel));
            }
            const std::string next = c.staysOpen                   ? std::string("frmQuery") + c.code
                                     : edition == Edition::Current ? "frmQuery16"
                                                                   : "frmQuery15b";
            EXPECT_EQ(openQuestions(), std::vector<std::string>{next});
            if (c.development == 0) {
                ASSERT_EQ(messages().size(), 1u);
                EXPECT_THAT(messages()[0], ::testing::HasSubstr("sviluppo di resistenza nullo per la banda 5-9"));
            } else {
                EXPECT_TRUE(messages().empty());
            }
            if (std::string(c.code) == "15") {
                EXPECT_EQ(s.valGiornAddiScassero, 1);
            }
            // A strength at removal shows its limit and the accelerator on
            // the panel.
            if (c.rapACScassero.of(edition) != 2) {
                EXPECT_EQ(s.Inte2, 3);
                EXPECT_THAT(panel("lblACVapore"),
                            ::testing::EndsWith("= " + basic::numberText(c.rapACScassero.of(edition))));
                EXPECT_EQ(testing_support::pannelloDipinto().control("lblAccelerante").visible, s.additivoScassero);
            }
        }
}

}  // namespace
