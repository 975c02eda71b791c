// The curve (24), the number of aggregates (26) and the codes (27): which
// answers pass, what they record, and how a list of codes is checked.

#include <span>
#include <string>

#include "completion_fixture.h"
#include "edition2014/archive/combination_2014.h"
#include "edition2014/archive/sieve_series_2014.h"
#include "grading/stored_aggregate.h"
#include "platform/forms/user_actions.h"
#include "platform/reports/document.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/design_aggregates.h"
#include "session/aggregate_slots.h"
#include "sheets/report_windows.h"
#include "support/archived_figures.h"
#include "support/open_window.h"
#include "wizard/form_stack.h"

namespace completiontest {
namespace {

using Slot = std::array<std::string, 7>;

TEST_F(CompletionTest, TheCurveAnswersSetTheCurveAndAlwaysTheCement) {
    struct Case {
        const char* typed;
        const char* grafico;
    };
    for (const Case& c : {Case{"1", "Fuller"}, Case{"2", "Bolomey"}, Case{"3", "Cubica"}}) {
        state().grafico = "prima";
        state().dosaggioCemento = false;
        show("frmQuery24");
        EXPECT_EQ(state().TabForm, "24");
        answer("frmQuery24", c.typed);
        EXPECT_EQ(state().grafico, c.grafico);
        EXPECT_TRUE(state().dosaggioCemento);
        EXPECT_TRUE(shown("frmQuery26"));
        EXPECT_EQ(loaded("frmQuery24"), nullptr);
        forms::app().runEvent([w = &testing_support::aperta("frmQuery26")] { w->unload(); });
    }
}

TEST_F(CompletionTest, AClickOnlyFillsTheBoxADoubleClickAnswers) {
    show("frmQuery24");
    click("frmQuery24", "optScelta2");
    EXPECT_EQ(control("frmQuery24", "txtResponse").text(), "2");
    EXPECT_EQ(state().grafico, "");
    dblClick("frmQuery24", "optScelta2");
    EXPECT_EQ(state().grafico, "Bolomey");
    EXPECT_TRUE(shown("frmQuery26"));
}

TEST_F(CompletionTest, RefusedCurveAndNumberAnswersEmptyTheBox) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"frmQuery24", {"4", " 1", "1 ", "0", ""}},
        {"frmQuery26", {"1", "7", " 2", "2 ", "02", "2,0", ""}},
    };
    for (const auto& [form, refused] : cases) {
        show(form);
        for (const char* text : refused) {
            confirm(form, text);
            EXPECT_TRUE(shown(form)) << form << " '" << text << "'";
            EXPECT_EQ(control(form, "txtResponse").text(), "") << form << " '" << text << "'";
        }
    }
    EXPECT_EQ(state().grafico, "");
    EXPECT_EQ(state().numeroDiAggregati, 0);
    EXPECT_TRUE(port().shown().empty());
}

TEST_F(CompletionTest, BackFromTheNumberShowsTheCurveAndTheNumberLeadsToTheCodes) {
    state().contaAggregati = 3;
    show("frmQuery24");
    answer("frmQuery24", "1");
    click("frmQuery26", "cmdBack");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery24"});
    EXPECT_EQ(control("frmQuery24", "txtResponse").text(), "");
    EXPECT_EQ(state().TabForm, "24");

    answer("frmQuery24", "3");
    answer("frmQuery26", "6");
    EXPECT_EQ(state().numeroDiAggregati, 6);
    EXPECT_EQ(state().contaAggregati, 3);  // the count is the codes' business
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery27"});
    EXPECT_EQ(state().TabForm, "27");
}

class CodesTest : public CompletionTest {
protected:
    void SetUp() override {
        CompletionTest::SetUp();
        store({.codice = "S4", .dMax = 4, .moduloFinezza = 3.1, .trattenuti = sabbia()});
        store({.codice = "G8", .dMax = 8, .moduloFinezza = 5.4, .trattenuti = ghiaietto()});
        store({.codice = "G16", .dMax = 16, .moduloFinezza = 6.2, .trattenuti = ghiaia16()});
        store({.codice = "G20", .dMax = 20, .moduloFinezza = 6.8, .trattenuti = ghiaia20()});
        store({.codice = "G25", .dMax = 25, .moduloFinezza = 7.0});
        store({.codice = "VUOTO", .dMax = std::nullopt});
        store({.codice = "A20", .serie = 1, .dMax = 20});
    }
    static const Slot& codes() { return session::slotAggregati().codiciAggregati; }
    static std::string label() { return control("frmQuery27", "lblCodAggregati").caption; }
    // The row of the code made current in the picker, then Conferma.
    static void pick(const std::string& code) {
        forms::Control& grid = control("frmElencoAggregatiSel", "dataGrid");
        for (std::size_t i = 0; i < grid.gridRows.size(); ++i)
            if (grid.gridRows[i][0] == code) grid.setListIndex(static_cast<int>(i));
        click("frmElencoAggregatiSel", "cmdConferm");
    }
};

TEST_F(CodesTest, RefusedCodesLeaveTheListAsItWas) {
    const std::string tooLarge =
        "Il valore della dimensione massima dell'aggregato selezionato\r non può superare 20mm\r"
        "Rinserire un il codice corretto";
    const std::pair<const char*, std::string> cases[] = {
        {"XX", "Non esiste alcun aggregato con questo codice"},
        {"A20", "Non esiste alcun aggregato con questo codice"},  // the other series
        {"S 4", "Non esiste alcun aggregato con questo codice"},  // only the blanks around go
        {"S'4", "Non esiste alcun aggregato con questo codice"},
        {"G25", tooLarge},
        {"VUOTO", tooLarge},
    };
    codesQuestion(3);
    answer("frmQuery27", "S4");
    for (const auto& [typed, message] : cases) {
        port().clear();
        answer("frmQuery27", typed);
        EXPECT_EQ(lastMessage(), message) << typed;
        EXPECT_TRUE(shown("frmQuery27")) << typed;
        EXPECT_EQ(state().contaAggregati, 2) << typed;
        EXPECT_EQ(label(), "S4;") << typed;
    }
    // An empty answer, or one of blanks, only asks again.
    for (const char* typed : {"", "   "}) {
        port().clear();
        answer("frmQuery27", typed);
        EXPECT_TRUE(port().shown().empty()) << lastMessage();
        EXPECT_TRUE(shown("frmQuery27"));
        EXPECT_EQ(state().contaAggregati, 2);
    }
}

// Rows an older program stored from "inf" or "nan" typed on the sheet (an
// infinity, or no density at all), or a text where a number belongs. The
// code is refused naming the value.
TEST_F(CodesTest, ACodeWhoseRecordHoldsNoNumberIsRefusedNamingIt) {
    struct Case {
        const char* set;
        const char* value;
    };
    const Case cases[] = {{"massaVolumica = 9e999", "Massa volumica"},  {"massaVolumica = -9e999", "Massa volumica"},
                          {"massaVolumica = NULL", "Massa volumica"},   {"assorbimento = 9e999", "Assorbimento"},
                          {"ModFinezza = -9e999", "Modulo di finezza"}, {"dMax = -9e999", "Diametro massimo"},
                          {"c0500 = 9e999", "i trattenuti cumulativi"}, {"massaVolumica = ''", "Massa volumica"},
                          {"massaVolumica = '2,65'", "Massa volumica"}, {"ModFinezza = 'fine'", "Modulo di finezza"},
                          {"dMax = '4mm'", "Diametro massimo"},         {"c0500 = 'x'", "i trattenuti cumulativi"}};
    codesQuestion(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        store({.codice = "V4", .dMax = 4, .trattenuti = sabbia()});
        database().execute(std::string("UPDATE aggregati SET ") + c.set + " WHERE codice = 'V4'");
        answer("frmQuery27", "v4");
        EXPECT_EQ(lastMessage(), std::string("L'aggregato V4 ha in archivio un valore non numerico per ") + c.value +
                                     ":\rcorreggerlo dal menu Aggregati oppure inserire un altro codice");
        EXPECT_TRUE(shown("frmQuery27"));
        EXPECT_EQ(state().contaAggregati, 1);
        database().execute("DELETE FROM aggregati WHERE codice = 'V4'");
    }
    // A missing absorption, or one that is no number, matters only to the
    // moisture sheet, which says so.
    for (const char* assorbimento : {"NULL", "''", "'circa 1'"}) {
        SCOPED_TRACE(assorbimento);
        store({.codice = "V4", .dMax = 4, .trattenuti = sabbia()});
        database().execute(std::string("UPDATE aggregati SET assorbimento = ") + assorbimento + " WHERE codice = 'V4'");
        state().contaAggregati = 1;
        port().clear();
        answer("frmQuery27", "V4");
        EXPECT_TRUE(port().shown().empty()) << lastMessage();
        EXPECT_EQ(state().contaAggregati, 2);
        database().execute("DELETE FROM aggregati WHERE codice = 'V4'");
    }
}

// An empty figure on one of the twenty sieves the combination reads is
// refused naming the sieve as the sheet labels it, never read as 0.
TEST_F(CodesTest, ARowWithoutAFigureTheCombinationReadsIsRefusedNamingTheSieves) {
    const std::pair<const char*, const char*> cases[] = {
        {"c0075 = NULL", "il vaglio 0,063 mm"},
        {"c32 = NULL, c4 = NULL", "i vagli 31,5 mm e 4 mm"},
    };
    codesQuestion(2);
    for (const auto& [set, sieves] : cases) {
        SCOPED_TRACE(set);
        store({.codice = "V16", .dMax = 16, .trattenuti = ghiaia16()});
        database().execute(std::string("UPDATE aggregati SET ") + set + " WHERE codice = 'V16'");
        answer("frmQuery27", "V16");
        EXPECT_EQ(lastMessage(), std::string("L'aggregato V16 non ha in archivio ") + sieves +
                                     ":\rcompletarne l'analisi dal menu Aggregati oppure inserire un altro codice");
        EXPECT_EQ(state().contaAggregati, 1);
        database().execute("DELETE FROM aggregati WHERE codice = 'V16'");
    }
}

// The earlier edition stores no series and no 14, 10 and 6,3 mm sieves,
// and leaves those sieves empty in a UNI EN row whose analysis it changed:
// the combination reads none of the three, so such a row is taken as it
// is, a row without a series as a UNI EN one.
TEST_F(CodesTest, ARowOfTheEarlierEditionIsTakenAsItIs) {
    const char* const cases[] = {"TipoVaglio = NULL, c14 = NULL, c10 = NULL, c6p3 = NULL", "c10 = NULL"};
    for (const char* set : cases) {
        SCOPED_TRACE(set);
        codesQuestion(2);
        store({.codice = "V16", .dMax = 16, .trattenuti = ghiaia16()});
        database().execute(std::string("UPDATE aggregati SET ") + set + " WHERE codice = 'V16'");
        port().clear();
        answer("frmQuery27", "V16");
        EXPECT_TRUE(port().shown().empty()) << lastMessage();
        EXPECT_EQ(codes()[0], "V16");
        EXPECT_EQ(state().contaAggregati, 2);
        database().execute("DELETE FROM aggregati WHERE codice = 'V16'");
    }

    store({.codice = "V16", .dMax = 16, .trattenuti = ghiaia16()});
    database().execute("UPDATE aggregati SET TipoVaglio = NULL WHERE codice = 'V16'");
    codesQuestion(2);
    state().TipoVagli = 1;
    answer("frmQuery27", "V16");
    EXPECT_EQ(lastMessage(), "Non esiste alcun aggregato con questo codice");
}

TEST_F(CodesTest, TheMixSizeInTheMessageUsesTheDecimalComma) {
    state().dMax = 12.5;
    codesQuestion(2);
    answer("frmQuery27", "G16");
    EXPECT_EQ(lastMessage(), "Il valore della dimensione massima dell'aggregato selezionato\r non può superare "
                             "12,5mm\rRinserire un il codice corretto");
}

TEST_F(CodesTest, ATypedCodeIsTakenInTheArchivesSpellingWithoutTheBlanksAround) {
    store({.codice = "g8b", .dMax = 8, .moduloFinezza = 5.4, .trattenuti = ghiaietto()});
    struct Case {
        bool conferma;
        const char* typed;
        const char* taken;
    };
    const Case cases[] = {{false, "s4", "S4"}, {false, " g16 ", "G16"}, {true, "g8B  ", "g8b"}, {true, "  g8", "G8"}};
    codesQuestion(6);
    for (const Case& c : cases) {
        if (c.conferma) confirm("frmQuery27", c.typed);
        else answer("frmQuery27", c.typed);
        EXPECT_TRUE(port().shown().empty()) << c.typed << ": " << lastMessage();
        EXPECT_EQ(control("frmQuery27", "txtResponse").text(), "");
    }
    EXPECT_EQ(codes()[0], "S4");
    EXPECT_EQ(codes()[1], "G16");
    EXPECT_EQ(codes()[2], "g8b");
    EXPECT_EQ(codes()[3], "G8");
    EXPECT_EQ(state().contaAggregati, 5);
    EXPECT_EQ(label(), "S4;G16;g8b;G8;");
}

// An older build stored codes with the blanks typed around them. Such a
// code is picked as it stands; typed, the blanks count for nothing, even
// where a code without them is stored too.
TEST_F(CodesTest, ACodeStoredWithBlanksIsPickedAsItStands) {
    store({.codice = " S4", .dMax = 4, .moduloFinezza = 3.1, .trattenuti = sabbia()});
    store({.codice = " G9", .dMax = 8, .moduloFinezza = 5.4, .trattenuti = ghiaietto()});
    codesQuestion(4);
    answer("frmQuery27", "L");
    pick(" S4");
    answer("frmQuery27", "L");
    pick(" G9");
    answer("frmQuery27", " S4");
    EXPECT_TRUE(port().shown().empty()) << lastMessage();
    EXPECT_EQ(codes()[0], " S4");
    EXPECT_EQ(codes()[1], " G9");
    EXPECT_EQ(codes()[2], "S4");
    EXPECT_EQ(label(), " S4; G9;S4;");
    answer("frmQuery27", " G9");
    EXPECT_EQ(lastMessage(), "Non esiste alcun aggregato con questo codice");
    EXPECT_EQ(state().contaAggregati, 4);
}

TEST_F(CodesTest, TheSameCodeTwiceTakesTwoSlots) {
    codesQuestion(3);
    answer("frmQuery27", "S4");
    answer("frmQuery27", "S4");
    EXPECT_TRUE(port().shown().empty()) << lastMessage();
    EXPECT_EQ(codes()[0], "S4");
    EXPECT_EQ(codes()[1], "S4");
    EXPECT_EQ(state().contaAggregati, 3);
    EXPECT_EQ(label(), "S4;S4;");
}

TEST_F(CodesTest, AListWithoutTheMixSizeStartsAgain) {
    codesQuestion(3);
    for (const char* code : {"G16", "G8", "S4"}) answer("frmQuery27", code);
    EXPECT_EQ(lastMessage(), "Nell'elenco di aggregati inseriti non è presente nessun aggregato \r che abbia il "
                             "diametro massimo uguale a 20mm\rRiprovare con un nuovo elenco");
    EXPECT_EQ(state().contaAggregati, 1);
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(shown("frmQuery27"));
    answer("frmQuery27", "G20");
    EXPECT_EQ(codes()[0], "G20");
    EXPECT_EQ(label(), "G20;");
}

// G20 is taken first; another program then changes its row, and the user
// gives the last code. The complete list is checked again code by code: the
// changed one is named with what its row no longer has (a sieve by the
// label of the edition's sheet, as the question names it for one code), the
// list starts again, and only a list whose every code is still usable is
// looked at for the mix's size. Both editions, each naming what it knows.
class ChangedListTest : public CodesTest, public ::testing::WithParamInterface<session::Edition> {
protected:
    session::Edition edizione() const override { return GetParam(); }
};

TEST_P(ChangedListTest, ACodeChangedMeanwhileIsNamedAndTheListStartsAgain) {
    const bool precedente = GetParam() == session::Edition::Earlier;
    const std::string fuoriSerie = "L'aggregato G20 non è più in archivio sulla serie di vagli del progetto";
    const std::string suASTM = precedente ? "L'aggregato G20 è ora in archivio sulla serie di vagli ASTM, che questo "
                                            "programma non può mostrare né correggere"
                                          : fuoriSerie;
    struct Case {
        const char* change;
        std::string message;
    };
    const Case cases[] = {
        {"UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'G20'", suASTM},
        // A row that cannot enter is named for that, whatever its size.
        {"UPDATE aggregati SET TipoVaglio = 1, dMax = 25 WHERE codice = 'G20'", suASTM},
        {"UPDATE aggregati SET TipoVaglio = 2.5 WHERE codice = 'G20'", fuoriSerie},
        {"DELETE FROM aggregati WHERE codice = 'G20'", "L'aggregato G20 non è più in archivio"},
        {"UPDATE aggregati SET c32 = NULL WHERE codice = 'G20'",
         std::string("L'aggregato G20 non ha in archivio il vaglio ") + (precedente ? "32 mm" : "31,5 mm")},
        {"UPDATE aggregati SET massaVolumica = 0 WHERE codice = 'G20'",
         "L'aggregato G20 ha in archivio un valore non ammesso per Massa volumica (0; ammessi da 0,5 a 8 kg/l)"},
        {"UPDATE aggregati SET dMax = NULL WHERE codice = 'G20'",
         "L'aggregato G20 non ha in archivio il diametro massimo"},
        {"UPDATE aggregati SET dMax = 25 WHERE codice = 'G20'",
         "L'aggregato G20 ha in archivio un diametro massimo superiore a 20mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        codesQuestion(2);
        answer("frmQuery27", "G20");
        database().execute(c.change);
        port().clear();
        answer("frmQuery27", "S4");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, c.message + "\rRiprovare con un nuovo elenco");
        EXPECT_EQ(messages()[0].icon, forms::MsgIcon::None);  // as every refusal of the question
        EXPECT_EQ(state().contaAggregati, 1);
        EXPECT_EQ(label(), "");
        EXPECT_TRUE(shown("frmQuery27"));
        EXPECT_EQ(count("SELECT 1 FROM Grafico"), 0);
        database().execute("DELETE FROM aggregati WHERE codice = 'G20'");
        store({.codice = "G20", .dMax = 20, .moduloFinezza = 6.8, .trattenuti = ghiaia20()});
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ChangedListTest,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), nomeEdizione);

// The list's last check reads every row of the list, and the combination
// combines the rows it read. Another program that changes G20 once that
// read is over (here, as the combination starts: its size grown above the
// mix's or shrunk below it, the row moved, emptied or deleted) changes
// nothing: no refusal, and the chart is of the list the check took, its
// ideal curve drawn to the mix's 20 mm (with G20 grown to 25 mm it would
// pass 87 % there, shrunk to 10 mm 149 %). Both editions.
class ChangedAfterTheLastCheckTest : public CodesTest, public ::testing::WithParamInterface<session::Edition> {
protected:
    session::Edition edizione() const override { return GetParam(); }

    // The change of the case, made by the edition's combination as it starts.
    static inline std::string cambio;
    template <void (*combina)(std::span<const grading::AggregatoInArchivio>)>
    static void cambiaPoiCombina(std::span<const grading::AggregatoInArchivio> aggregati) {
        database().execute(cambio);
        combina(aggregati);
    }
    static questions::VarianteCodici variante() {
        if (GetParam() == session::Edition::Earlier)
            return {edition2014::archivio2014, cambiaPoiCombina<edition2014::ricavaDatiFinali>};
        return {questions::archivioDelProgetto, cambiaPoiCombina<questions::combinaAggregati>};
    }
};

TEST_P(ChangedAfterTheLastCheckTest, TheCombinationCombinesTheRowsTheLastCheckRead) {
    state().grafico = "Fuller";
    state().dosaggioCemento = true;
    state().nomeFile = "momentaneo";
    for (const char* change : {
             "UPDATE aggregati SET dMax = 25 WHERE codice = 'G20'",
             "UPDATE aggregati SET dMax = 10 WHERE codice = 'G20'",
             "UPDATE aggregati SET dMax = 0 WHERE codice = 'G20'",
             "UPDATE aggregati SET TipoVaglio = 1 WHERE codice = 'G20'",
             "UPDATE aggregati SET TipoVaglio = 2.5 WHERE codice = 'G20'",
             "UPDATE aggregati SET c2 = NULL WHERE codice = 'G20'",
             "UPDATE aggregati SET massaVolumica = 0 WHERE codice = 'G20'",
             "DELETE FROM aggregati WHERE codice = 'G20'",
         }) {
        SCOPED_TRACE(change);
        codesQuestion(2);
        answer("frmQuery27", "G20");
        cambio = change;
        database().execute("DELETE FROM Grafico");
        port().clear();
        state().FormResponse = "S4";
        forms::app().runEvent([] { questions::caso_27(variante()); });
        EXPECT_TRUE(messages().empty()) << lastMessage();
        EXPECT_EQ(session::slotAggregati().vetAggregati[session::rigaDMax][0], 20);
        EXPECT_EQ(sql("SELECT Ideale FROM Grafico WHERE rigaVagli = 1 AND diametro = 20"), "100");
        EXPECT_EQ(count("SELECT 1 FROM Grafico WHERE Ideale > 100"), 0);
        EXPECT_TRUE(shown("frmStampaGrafico"));
        database().execute("DELETE FROM aggregati WHERE codice = 'G20'");
        store({.codice = "G20", .dMax = 20, .moduloFinezza = 6.8, .trattenuti = ghiaia20()});
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ChangedAfterTheLastCheckTest,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), nomeEdizione);

TEST_F(CodesTest, TheLastCodeStartsTheCombinationAndItsChart) {
    state().grafico = "Fuller";
    state().dosaggioCemento = true;
    state().nomeFile = "momentaneo";
    codesQuestion(2);
    answer("frmQuery27", "S4");
    answer("frmQuery27", "G20");  // a size equal to the mix's is taken
    EXPECT_TRUE(port().shown().empty()) << lastMessage();
    EXPECT_EQ(codes()[1], "G20");
    EXPECT_EQ(state().contaAggregati, 3);
    EXPECT_TRUE(openQuestions().empty());
    EXPECT_GT(count("SELECT 1 FROM Grafico WHERE Nome = 'momentaneo'"), 0);
    EXPECT_TRUE(shown("frmStampaGrafico"));
    const auto& percPeso = session::slotAggregati().percPeso;
    EXPECT_EQ(percPeso[0] + percPeso[1], 100);
}

// Another program stores G20 anew on the ASTM sieves, under another name,
// once the combination has read it: the chart names each aggregate as the
// combination read it, beside the figures it combined.
TEST_F(CodesTest, TheChartNamesTheRowsTheCombinationRead) {
    state().grafico = "Fuller";
    state().dosaggioCemento = true;
    state().nomeFile = "momentaneo";
    state().numeroDiAggregati = 2;
    session::slotAggregati().codiciAggregati[0] = "S4";
    session::slotAggregati().codiciAggregati[1] = "G20";
    questions::combinaAggregati(testing_support::figureArchiviate(questions::codiciDelProgetto(), 2));
    database().execute("UPDATE aggregati SET TipoVaglio = 1, NomeAggregato = 'Ghiaia ASTM' WHERE codice = 'G20'");
    sheets::richiamaGrafico();
    std::string chart;
    for (const std::string& line :
         reports::textLines(*testing_support::aperta("frmStampaGrafico").control("CRViewer1").report))
        chart += line + "|";
    EXPECT_NE(chart.find("|G20|Aggregato G20|"), std::string::npos) << chart;
    EXPECT_NE(chart.find("|S4|Aggregato S4|"), std::string::npos) << chart;
    EXPECT_EQ(chart.find("ASTM"), std::string::npos) << chart;
}

TEST_F(CodesTest, LOpensThePickerWhoseChoiceCountsAsATypedCode) {
    codesQuestion(2);
    answer("frmQuery27", "l");
    EXPECT_TRUE(shown("frmElencoAggregatiSel"));
    EXPECT_EQ(loaded("frmQuery27"), nullptr);
    EXPECT_EQ(state().TabForm, "27");
    // G25 is listed (the series matches) and refused for its size.
    pick("G25");
    EXPECT_EQ(loaded("frmElencoAggregatiSel"), nullptr);
    EXPECT_TRUE(shown("frmQuery27"));
    EXPECT_EQ(state().contaAggregati, 1);
    EXPECT_NE(lastMessage().find("non può superare 20mm"), std::string::npos);

    confirm("frmQuery27", "L");
    pick("S4");
    EXPECT_EQ(codes()[0], "S4");
    EXPECT_EQ(label(), "S4;");

    // Esci in the picker is an empty answer.
    answer("frmQuery27", "L");
    click("frmElencoAggregatiSel", "cdmEsc");
    EXPECT_TRUE(shown("frmQuery27"));
    EXPECT_EQ(state().contaAggregati, 2);
}

TEST_F(CodesTest, BackFromTheCodesAsksTheNumberAgainWithTheListRestarted) {
    codesQuestion(3);
    answer("frmQuery27", "S4");
    answer("frmQuery27", "XX");
    click("frmQuery27", "cmdBack");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery26"});
    EXPECT_EQ(state().contaAggregati, 1);
    answer("frmQuery26", "2");
    EXPECT_EQ(label(), "");
}

// After a first combination, the after-mix menu's other combination: Back
// and a failed step put the slots back as they were, not only the design.
class AfterMixSlotsTest : public CodesTest {
protected:
    void SetUp() override {
        CodesTest::SetUp();
        state().grafico = "Fuller";
        state().dosaggioCemento = true;
        state().nomeFile = "momentaneo";
        codesQuestion(2);
        answer("frmQuery27", "S4");
        answer("frmQuery27", "G20");
        forms::app().runEvent([w = &testing_support::aperta("frmStampaGrafico")] { w->unload(); });
        ASSERT_TRUE(shown("frmQuery28")) << lastMessage();
        answer("frmQuery28", "2");
        answer("frmQuery24", "1");
    }
    static session::SlotAggregati slots() { return session::slotAggregati(); }
};

TEST_F(AfterMixSlotsTest, BackFromTheCodesPutsTheSlotsBack) {
    const session::SlotAggregati atNumber = slots();
    answer("frmQuery26", "2");
    answer("frmQuery27", "G8");
    ASSERT_EQ(codes()[0], "G8");
    click("frmQuery27", "cmdBack");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery26"});
    EXPECT_TRUE(slots() == atNumber);
    EXPECT_EQ(codes()[0], "S4");
}

TEST_F(AfterMixSlotsTest, AFailedCombinationPutsTheSlotsBack) {
    answer("frmQuery26", "2");
    answer("frmQuery27", "G8");
    const session::SlotAggregati beforeLastCode = slots();
    // Neither the program's chart table nor the file's is left to write.
    database().executeScript("DROP TABLE temp.Grafico; DROP TABLE main.Grafico;");
    port().clear();
    answer("frmQuery27", "G20");
    EXPECT_NE(lastMessage().find("Errore"), std::string::npos);
    EXPECT_TRUE(shown("frmQuery27"));
    EXPECT_TRUE(slots() == beforeLastCode);
}

}  // namespace
}  // namespace completiontest
