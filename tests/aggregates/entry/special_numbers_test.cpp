// The words of special values typed into the sieve rows: refused as any text
// that is no number, in every mode of both sheets.

#include "sheet_fixture.h"
#include "support/special_numbers.h"

namespace {

using aggregates::SchedaAnalisi;

TEST_F(SheetTest, SpecialValuesAreRefusedSilentlyInEveryMode) {
    for (const char* sheet : {"frmInserAggregati", "frmInserAggregati2"}) {
        for (const std::string mode : {"Trattenuto Grammi", "Trattenuto Cumulativo", "Passante Percentuale"}) {
            SCOPED_TRACE(std::string(sheet) + " " + mode);
            SchedaAnalisi& s = open(sheet);
            header(s, mode, mode == "Trattenuto Grammi" ? "1000" : "");
            forms::Control* box = focused();
            ASSERT_NE(box, nullptr);
            const int row = s.rigaCorrente();
            for (const char* word : testing_support::paroleSpeciali) {
                typeEnter(*box, word);
                EXPECT_EQ(box->text(), "") << word;
                EXPECT_EQ(focused(), box) << word;
                EXPECT_EQ(s.rigaCorrente(), row) << word;
            }
            // The box still takes a number.
            typeEnter(*box, mode == "Passante Percentuale" ? "100" : "0");
            EXPECT_GT(s.rigaCorrente(), row);
            s.unload();
        }
    }
    EXPECT_TRUE(messages().empty());
}

}  // namespace
