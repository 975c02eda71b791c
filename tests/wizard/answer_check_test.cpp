/*
 * Feeds wizard::rispostaValida a table of typed answers, one kind of check after another, and
 * compares what it gives back: the formed answer, or an empty optional for a refusal. Each row
 * comes from one helper that sets the options and codes, with small variants for number ranges and
 * free text. The decimal separator is set to a comma for the run and then restored, so the
 * written-back number case does not depend on the machine. A last test checks how
 * wizard::elencoCaselle lists ticked boxes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "wizard/answer_check.h"

namespace {

using wizard::Forma;
using wizard::QuestionRow;
using wizard::Verifica;
using wizard::Via;

// Three options and three codes, so option digits run from 1 to 3 ("3" is accepted, "4" refused)
// and only "X0", "XC" and "XS" pass as letter codes ("XA" is refused).
QuestionRow row(Verifica verifica) {
    QuestionRow r;
    r.verifica = verifica;
    r.opzioni = {{"1 = a"}, {"2 = b"}, {"3 = c"}};
    r.codici = {"X0", "XC", "XS"};
    return r;
}

// An empty atteso means the answer must be refused. Via stays Via::Invio unless a case names
// Via::Conferma.
struct Case {
    const char* what;
    QuestionRow riga;
    std::string testo;
    std::optional<std::string> atteso;
    Via via = Via::Invio;
};

// With virgola false the comma cuts the number short. "1,9" reads as 1, below the lower bound 2,
// and is refused, while "9,9" reads as 9 and comes back as typed.
QuestionRow rangeRow(bool virgola, Forma forma = Forma::DelTipo) {
    QuestionRow r = row(Verifica::NumeroInRange);
    r.virgola = virgola;
    r.formaInvio = r.formaConferma = forma;
    return r;
}

// Separate forms for each via let one row answer differently. "mix 1" comes back as "MIX 1" on
// Invio and unchanged on Conferma.
QuestionRow freeRow(bool nonVuoto, Forma invio, Forma conferma) {
    QuestionRow r = row(Verifica::TestoLibero);
    r.nonVuoto = nonVuoto;
    r.formaInvio = invio;
    r.formaConferma = conferma;
    return r;
}

TEST(AnswerCheck, EveryKindAcceptsAndFormsItsAnswers) {
    // Forma::NumeroRiscritto writes the number back with this separator: "2.50abc" becomes "2,5".
    // The old separator is put back at the end, and the EXPECT failures in between do not stop the
    // test.
    const char separator = basic::decimalSeparator();
    basic::setDecimalSeparator(',');
    const std::optional<std::string> refused;
    const Case cases[] = {
        {"option digit", row(Verifica::NumeroOpzione), "2", "2"},
        {"last option", row(Verifica::NumeroOpzione), "3", "3"},
        {"beyond the options", row(Verifica::NumeroOpzione), "4", refused},
        {"leading blank", row(Verifica::NumeroOpzione), " 1", refused},
        {"trailing blank", row(Verifica::NumeroOpzione), "1 ", refused},
        {"leading zero", row(Verifica::NumeroOpzione), "01", refused},
        {"empty option", row(Verifica::NumeroOpzione), "", refused},
        {"zero", row(Verifica::NumeroOpzione), "0", refused},
        {"lower-case yes", row(Verifica::SiNo), "s", "S"},
        {"no", row(Verifica::SiNo), "N", "N"},
        {"yes with blank", row(Verifica::SiNo), "S ", refused},
        {"word", row(Verifica::SiNo), "SI", refused},
        {"letter code", row(Verifica::CodiceLettere), "xc", "XC"},
        {"code not listed", row(Verifica::CodiceLettere), "XA", refused},
        {"number inside", rangeRow(false), "2.4", "2.4"},
        {"number at the bound", rangeRow(false), "10", "10"},
        {"number above", rangeRow(false), "10.5", refused},
        {"number below", rangeRow(false), "1,9", refused},
        {"comma cut without virgola", rangeRow(false), "9,9", "9,9"},
        {"comma as point", rangeRow(true), "2,5", "2,5"},
        {"comma beyond", rangeRow(true), "10,1", refused},
        {"number written back", rangeRow(true, Forma::NumeroRiscritto), "2.50abc", "2,5"},
        {"free text as typed", freeRow(false, Forma::DelTipo, Forma::DelTipo), "Ab c", "Ab c"},
        {"free text may be empty", freeRow(false, Forma::DelTipo, Forma::DelTipo), "", ""},
        {"blank refused", freeRow(true, Forma::DelTipo, Forma::DelTipo), "   ", refused},
        {"upper-cased on Enter", freeRow(true, Forma::Maiuscola, Forma::ComeDigitata), "mix 1", "MIX 1"},
        {"as typed on Conferma", freeRow(true, Forma::Maiuscola, Forma::ComeDigitata), "mix 1", "mix 1", Via::Conferma},
        {"ticked boxes", row(Verifica::ListaCaselle), "2;5;", "2;5;", Via::Conferma},
        {"no box ticked", row(Verifica::ListaCaselle), "", refused, Via::Conferma},
    };
    for (const Case& c : cases) {
        // 2 and 10 are the bounds for the range cases. "10" at the bound passes, while "10.5"
        // above it is refused.
        EXPECT_EQ(wizard::rispostaValida(c.riga, c.testo, c.via, 2, 10), c.atteso) << c.what;
    }
    basic::setDecimalSeparator(separator);
}

TEST(AnswerCheck, TickedBoxesListTheirNumbersInBoxOrder) {
    // Boxes are numbered from 1 in the order given, and each number is followed by ";". With no
    // box ticked the list is empty.
    EXPECT_EQ(wizard::elencoCaselle({false, true, false, false, true}), "2;5;");
    EXPECT_EQ(wizard::elencoCaselle({false, false}), "");
}

}  // namespace
