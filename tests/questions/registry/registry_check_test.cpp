// The registry of both editions holds together: every question window's
// code reaches a handler, every code in force has its window, and every
// window and control the rows and the code name exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "questions/question_names.h"
#include "session/session.h"
#include "shell/editions.h"
#include "support/headless_application.h"
#include "support/special_numbers.h"
#include "wizard/answer_check.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"

namespace {

const char* nome(session::Edition e) { return e == session::Edition::Current ? "corrente" : "precedente"; }

// Codes in force that no window sends: a new design, Back, and "0_3".
bool senzaFinestra(std::string_view codice) { return codice == "0" || codice == "IND" || codice == "0_3"; }

// The window whose code the earlier edition drops on purpose: its overlay
// enters the code without a handler, and the window stays unused.
bool tolto(session::Edition e, std::string_view codice) { return e == session::Edition::Earlier && codice == "19_1"; }

class RegistryCheck : public ::testing::TestWithParam<session::Edition> {
protected:
    void SetUp() override { shell::registerEdition(); }

    testing_support::FreshSession session_{GetParam()};
};

TEST_P(RegistryCheck, EveryQuestionWindowsCodeReachesAHandler) {
    for (const auto& riga : wizard::righeInVigore()) {
        const wizard::Codice* voce = wizard::cercaCodice(riga->codice);
        // An edition that drops a code has no such question: its window stays unused.
        EXPECT_TRUE(voce) << nome(GetParam()) << ": " << riga->nome << " (" << riga->codice
                          << ") has no entry in the code table";
        if (!voce || tolto(GetParam(), riga->codice)) continue;
        EXPECT_NE(voce->gestore, nullptr)
            << nome(GetParam()) << ": " << riga->nome << " (" << riga->codice << ") has no handler";
    }
}

TEST_P(RegistryCheck, EveryCodeInForceHasItsWindow) {
    std::set<std::string> codiciDelleRighe;
    for (const auto& riga : wizard::righeInVigore()) codiciDelleRighe.insert(riga->codice);
    for (std::string_view codice : wizard::codiciInVigore()) {
        if (senzaFinestra(codice)) continue;
        const bool finestra = forms::app().isRegistered(questions::nomeDomanda(codice));
        if (wizard::cercaCodice(codice)->ritira) {
            EXPECT_TRUE(finestra) << nome(GetParam()) << ": the window of code " << codice << " is not registered";
            // The window the dispatcher retires for the code.
            const std::string* ritirata = wizard::finestraDelCodice(codice);
            EXPECT_EQ(ritirata ? *ritirata : "", questions::nomeDomanda(codice)) << nome(GetParam()) << ": " << codice;
        } else {
            EXPECT_TRUE(finestra || codiciDelleRighe.contains(std::string(codice)))
                << nome(GetParam()) << ": no window sends code " << codice;
        }
    }
}

TEST_P(RegistryCheck, RowsNameOnlyControlsAndWindowsThatExist) {
    for (const auto& riga : wizard::righeInVigore()) {
        const wizard::QuestionWindow finestra(riga);
        for (const wizard::Limite* limite : {&riga->minimo, &riga->massimo}) {
            if (limite->etichetta.empty()) continue;
            EXPECT_NE(finestra.find(limite->etichetta), nullptr) << riga->nome << "." << limite->etichetta;
        }
        for (const std::string& laterale : riga->chiudeConEsci)
            EXPECT_TRUE(forms::app().isRegistered(laterale)) << riga->nome << " closes " << laterale;
    }
}

// Every window that reads a number from its answer box does with the words
// of special values what it does with "abc": none reads them as a number.
TEST_P(RegistryCheck, NumberAnswersTakeSpecialValuesAsText) {
    forms::QueueMessagePort& port = *session_.port();
    int finestre = 0;
    for (const auto& riga : wizard::righeInVigore()) {
        if (riga->verifica != wizard::Verifica::NumeroInRange && !riga->verificaPropria) continue;
        ++finestre;
        // The row's own bounds (those read from a label are 0 here), and
        // bounds that every number keeps.
        const std::pair<double, double> limiti[] = {{riga->minimo.valore, riga->massimo.valore}, {-1e300, 1e300}};
        for (const wizard::Via via : {wizard::Via::Invio, wizard::Via::Conferma}) {
            for (const auto& limite : limiti) {
                // What the check hands over (the typed text stands as "typed")
                // and the messages it shows on the way.
                auto esito = [&](const std::string& testo) {
                    port.clear();
                    const auto r = wizard::rispostaValida(*riga, testo, via, limite.first, limite.second);
                    std::string risposta = !r ? "refused" : *r == testo || *r == basic::upper(testo) ? "typed" : *r;
                    return std::pair{risposta, testing_support::messageTexts(port)};
                };
                const auto abc = esito("abc");
                for (const char* parola : testing_support::paroleSpeciali)
                    EXPECT_EQ(esito(parola), abc) << nome(GetParam()) << ": " << riga->nome << " \"" << parola
                                                  << "\" between " << limite.first << " and " << limite.second;
            }
        }
    }
    EXPECT_GT(finestre, 10);
}

// A title the user sees is the window's own: none is left with the name a
// window is born with ("Form1"). A borderless child of the main window
// shows its title nowhere.
TEST_P(RegistryCheck, NoWindowKeepsADefaultTitle) {
    const std::regex nomeDiNascita(R"(\s*Form\d*\s*)", std::regex::icase);
    int finestre = 0;
    for (const std::string& n : forms::app().registeredNames()) {
        const auto finestra = forms::app().create(n);
        if (finestra->borderless && finestra->mdiChild) continue;
        ++finestre;
        EXPECT_FALSE(std::regex_match(finestra->caption, nomeDiNascita)) << nome(GetParam()) << ": " << n;
    }
    EXPECT_GT(finestre, 4);  // the main window, the sieve sheets and the report viewers
}

INSTANTIATE_TEST_SUITE_P(BothEditions, RegistryCheck,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier),
                         [](const auto& info) { return std::string(nome(info.param)); });

// Every window of either edition, by name, with the names of its controls.
std::map<std::string, std::set<std::string>> finestreDelleEdizioni() {
    std::map<std::string, std::set<std::string>> finestre;
    for (session::Edition e : {session::Edition::Current, session::Edition::Earlier}) {
        const testing_support::FreshSession sessione(e);
        shell::registerEdition();
        for (const std::string& n : forms::app().registeredNames()) {
            const auto w = forms::app().create(n);
            for (const auto& c : w->controls()) finestre[n].insert(c->name());
        }
    }
    return finestre;
}

std::string leggi(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// The code names windows and controls as text: each name must be one that
// exists, on the window the same call names where it names one.
TEST(SourceNames, WindowsAndControlsNamedInTheCodeExist) {
    const auto finestre = finestreDelleEdizioni();
    std::set<std::string> controlli;
    for (const auto& [n, nomi] : finestre) controlli.insert(nomi.begin(), nomi.end());

    const std::regex finestra(R"re("(frmQuery\w+)")re");
    // A whole name: a control array's prefix joined to its index is no name.
    const std::regex controllo(R"re(\bcontrol\("(\w+)"\s*[,)])re");
    const std::regex coppia(R"re("(frmQuery\w+)"\)\s*\.\s*control\("(\w+)")re");
    int nomiControllati = 0;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(KORVANE_SOURCE_DIR)) {
        const auto estensione = voce.path().extension();
        if (estensione != ".cpp" && estensione != ".h") continue;
        const std::string testo = leggi(voce.path());
        const std::string dove = voce.path().lexically_relative(KORVANE_SOURCE_DIR).string();
        for (std::sregex_iterator m(testo.begin(), testo.end(), finestra), fine; m != fine; ++m, ++nomiControllati)
            EXPECT_TRUE(finestre.count((*m)[1])) << dove << ": no window " << (*m)[1];
        for (std::sregex_iterator m(testo.begin(), testo.end(), controllo), fine; m != fine; ++m, ++nomiControllati)
            EXPECT_TRUE(controlli.count((*m)[1])) << dove << ": no window has a control " << (*m)[1];
        for (std::sregex_iterator m(testo.begin(), testo.end(), coppia), fine; m != fine; ++m) {
            const std::string w = (*m)[1];
            const std::string c = (*m)[2];
            const auto trovata = finestre.find(w);
            EXPECT_TRUE(trovata != finestre.end() && trovata->second.contains(c))
                << dove << ": " << w << " has no " << c;
        }
    }
    EXPECT_GT(nomiControllati, 100);
}

}  // namespace
