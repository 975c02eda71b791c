// The strength class, the acceptance control with its standard deviation,
// and impermeability.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/strength/limit_lines.h"
#include "questions/strength/strength_answers.h"
#include "questions/strength/strength_rows.h"
#include "rules/acceptance_control.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;
using wizard::Etichetta;
using wizard::QuestionRow;
using wizard::Via;

// The whole text as a number, as the conversion of a typed text to a number
// takes it: blanks around it, a sign, digits with a point or a comma, an
// exponent. Any other text is no number.
std::optional<double> numeroIntero(const std::string& testo) {
    // A comma or a point is accepted as the decimal separator, so "37,5" and "37.5" both read as
    // 37.5.
    return basic::wholeNumber(testo, {.point = basic::DecimalPoint::commaOrPoint});
}

// The comparison is on exact text: "37" matches, but " 37", "037" and "37.0" do not, even though
// they read as the same number.
bool inElenco(const std::vector<std::string>& elenco, const std::string& testo) {
    return std::ranges::find(elenco, testo) != elenco.end();
}

// ---- frmQuery11 -----------------------------------------------------------

const std::vector<std::string> cubiArmatiInvio{"15", "20", "25", "30",  "35",  "37",  "40", "45",
                                               "50", "55", "60", "65",  "67",  "70",  "75", "80",
                                               "85", "90", "95", "100", "105", "110", "115"};
// Prestressed cube classes start at 30, while the reinforced ones start at 15.
const std::vector<std::string> cubiPrecompressiInvio{"30", "35", "37", "40", "45", "50", "55",  "60",  "65",  "67",
                                                     "70", "75", "80", "85", "90", "95", "100", "105", "110", "115"};
// This list also serves Via::Conferma when the specimens are cylinders.
const std::vector<std::string> cilindriArmatiInvio{"12", "15", "16", "20", "25", "28", "30", "32",
                                                   "35", "40", "50", "55", "60", "70", "80", "85"};
const std::vector<std::string> cilindriPrecompressiInvio{"20", "25", "28", "30", "32", "35", "40",
                                                         "50", "55", "60", "70", "80", "85"};
// This list lacks 65, 90, 100, 110 and 115, which are in cubiArmatiInvio.
const std::vector<std::string> cubiConferma{"15", "20", "25", "30", "35", "37", "40", "45", "50",
                                            "55", "60", "67", "70", "75", "80", "85", "95", "105"};

// Via::Conferma ignores Armatura: cubes give cubiConferma and cylinders give cilindriArmatiInvio.
// Any other way picks a list by specimens and by structure. For example, prestressed cubes typed
// another way get the list 30 to 115.
const std::vector<std::string>& classiAccettate(Via via) {
    const bool armata = designState().Armatura;
    const bool cubi = session::provini(designState()) == session::Provini::cubi;
    if (via == Via::Conferma) return cubi ? cubiConferma : cilindriArmatiInvio;
    if (cubi) return armata ? cubiArmatiInvio : cubiPrecompressiInvio;
    return armata ? cilindriArmatiInvio : cilindriPrecompressiInvio;
}

// The rounded number is used only for the reach check; list membership and the returned value use
// the text as typed. For example, "37,5" reads as 37.5 and rounds half-even to 38, which passes
// the reach check, but "37,5" is not in any list, so it is refused.
std::optional<std::string> classeResistenza(const std::string& testo, Via via, double, double) {
    const std::optional<double> numero = numeroIntero(testo);
    if (!numero) return std::nullopt;
    const double intero = basic::roundHalfEven(*numero);
    if (intero < -32768 || intero > 32767) return std::nullopt;
    // The reach check runs before the list check, so a class that is too high shows the cement
    // message even when it is not in the list.
    const bool entro = resistenzaRaggiungibile(intero);
    if (!entro || !inElenco(classiAccettate(via), testo)) return std::nullopt;
    return testo;
}

// The question and the classes shown follow the specimens, the structure
// and the standard.
void caricaClasse() {
    // The panel's Rck line is reset to 0 while the class is being asked.
    panel::getRck(0);
    const auto& s = designState();
    const bool cubi = session::provini(s) == session::Provini::cubi;
    forms::Window& w = forms::form("frmQuery11");
    const char* classi;
    // For cubes the list shown depends on TipoNorma: a value of 1 gives the longer list and any
    // other value the shorter one. The cylinder lists ignore TipoNorma.
    if (cubi) {
        if (s.Armatura) {
            classi = s.TipoNorma == 1
                         ? " 20  25  30  35  37  40  45  50  55  60  65  70  75  80  85  90  95  100 105 110 115"
                         : " 20  25  30  37  45  50  55  60  67  75  85  95  105 115";
        } else {
            classi = s.TipoNorma == 1
                         ? "        35  37  40  45  50  55  60  65  70  75  80  85  90  95  100 105 110 115"
                         : "        37  45  50  55  60  67  75  85  95  105 115";
        }
    } else {
        classi = s.Armatura ? " 16  20  25  28  30  32  35  40  50  55  60  70  80  85 "
                            : "        28  30  32  35  40  50  55  60  70  80  85 ";
    }
    // Only one of the two question labels is visible, chosen by the specimen kind.
    w.control("lblTesto1").visible = cubi;
    w.control("lblTestoCilindri1").visible = !cubi;
    w.control("lblDesc").caption = classi;
}

}  // namespace

// ---- frmQuery12_B ---------------------------------------------------------

bool controllaDatiScarto(double scarto) {
    const auto& s = designState();
    const session::Provini provini = session::provini(s);
    // The margin is rounded half-even before it is used, and the rounded value is the one added to
    // rckSel.
    const double margine = basic::roundHalfEven(rules::margineControlloB(scarto, provini));
    // A margin beyond 16 bits belongs to no deviation from 2 to 10.
    if (margine < -32768 || margine > 32767 || s.rckSel + margine > 32767) return false;
    // The deviation is accepted when the mean strength rcm28, worked out from rckSel and the
    // margin, does not exceed rckMax. Otherwise a message is shown and the function returns false.
    if (rules::rcm28ControlloB(s.rckSel, margine, provini) <= s.rckMax) return true;
    // The limit in the message is rckMax expressed for the specimen kind in use, by
    // rckMaxNeiProvini.
    const std::string limite = basic::numberText(rules::rckMaxNeiProvini(s.rckMax, provini));
    forms::msgBox("In base all'Rck e al K·s selezionati la Rcm28=Rck+K·s \r"
                  "deve essere inferiore al valore " +
                  limite +
                  " raggiungibile con a/c=0.30 \r \r Abbassare il K·s oppure abbassare Rck oppure selezionare \r"
                  " un cemento più prestazionale.");
    return false;
}

namespace {

std::optional<std::string> scartoQuadratico(const std::string& testo, Via, double, double) {
    // Text that is not a number reads as infinity here rather than being refused outright.
    const double v = basic::valCommaOrInfinity(testo);
    // controllaDatiScarto runs before the 2 to 10 range test. So a value outside that range can
    // still show the cement message before it is refused.
    const bool raggiungibile = controllaDatiScarto(v);
    if (!raggiungibile || v < 2 || v > 10) return std::nullopt;
    // The accepted value is returned as numberText of the number read, not as the text typed.
    return basic::numberText(v);
}

// ---- frmQuery13 -----------------------------------------------------------

}  // namespace

// The rows come in the order 11, 12, 12_B, 13. Row 11 checks free text with classeResistenza, row
// 12 takes the codes A or B, row 12_B checks free text with scartoQuadratico, and row 13 takes a
// yes or no answer.
std::vector<QuestionRow> righeClasseEControllo() {
    return {
        QuestionRow{
            .codice = "11",
            .caption = "Domanda 4",
            .titolo = "Immissione dati resistenza caratteristica del CLS",
            .testo = "Quale classe di resistenza caratteristica a compressione (Rck) in N/mm² è richiesta ai fini "
                     "statici?",
            .etichette = {Etichetta{.nome = "lblTestoCilindri1",
                                    .caption = "Quale classe di resistenza caratteristica a compressione (fck) in "
                                               "N/mm² è richiesta ai fini statici?",
                                    .posto = {480, 600, 14052, 375}},
                          Etichetta{.nome = "lblDesc",
                                    .posto = {480, 1320, 14052, 492},
                                    .carattere = forms::Font{.size = 18}}},
            .verifica = wizard::Verifica::TestoLibero,
            .verificaPropria = classeResistenza,
            .confermaNasconde = true,
            .caricamento = caricaClasse,
        },
        QuestionRow{
            .codice = "12",
            .caption = "Domanda 4",
            .titolo = "Immissione dati tipo di controllo di accettazione del CLS",
            .testo = "Il controllo di accettazione (controllo di qualità) che si intende applicare è del tipo  A  o  "
                     "B  (statico) ?",
            .etichette = {Etichetta{.nome = "lblDesc1",
                                    .caption = "per costruzioni  fino a 1500 mc di calcestruzzo è possibile scegliere "
                                               "il controllo di tipo A o B",
                                    .posto = {480, 1320, 14052, 375}},
                          Etichetta{.nome = "lblDesc2",
                                    .caption = "per costruzioni con più di 1500 mc di calcestruzzo è obbligatorio "
                                               "adottare il controllo di tipo B",
                                    .posto = {480, 1740, 14052, 375}}},
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"A", "B"},
            .caricamento =
                [] {
                    // Loading question 12 clears the control letter and its value on the panel and
                    // frees the strength limit. The panel then shows no control until one is
                    // chosen again.
                    panel::getControlloQ("");
                    panel::getControlloQVal(0);
                    liberaLimiteResistenza();
                },
        },
        QuestionRow{
            .codice = "12_B",
            .caption = "Domanda 4",
            .titolo = "Immissione dati scarto quadratico medio",
            .testo = "Qual'è il valore dello scarto quadratico medio (delta) fornito dal produttore del calcestruzzo?",
            .nota = "(In assenza di dati assumere il valore cautelativo di 5 N/mm²)",
            .postoNota = {480, 1740, 14052, 375},
            .etichette = {Etichetta{.nome = "lblDesc",
                                    .caption = "Inserire valori compresi tra  2  e  10  N/mm²  ",
                                    .posto = {480, 1320, 14052, 375}}},
            .verifica = wizard::Verifica::TestoLibero,
            .verificaPropria = scartoQuadratico,
            .caricamento = liberaLimiteResistenza,
        },
        QuestionRow{
            .codice = "13",
            .caption = "Domanda 4",
            .titolo = "Immissione dati impermeabilità del CLS",
            .testo = "E' richiesto un calcestruzzo impermeabile  ?  (S/N )",
            .nota = "(Ad esempio per vasche, serbatoi, gallerie, ecc.)",
            .verifica = wizard::Verifica::SiNo,
            .caricamento = liberaLimiteImpermeabile,
        },
    };
}

}  // namespace questions
