/*
 * Builds the rows of the windows frmQuery16 to frmQuery18_SA: consistency class, transport time,
 * transport temperature, the remedy for workability lost in transport, and the doses of the SR and
 * SA admixtures. righe makes every row at once; finestreLavorabilita keeps them in a
 * function-local static and hands out a span over it. A row holds its option captions with their
 * Posto, and may carry a caricamento run when the window loads, which refreshes panel lines,
 * resets design-state fields and adjusts controls through ritocca, and an esclusa test that marks
 * an answer as excluded. The temperature window and its test both read tempScassero from the
 * shared design state, so they always agree on which two bands are offered.
 */
#include "questions/workability/workability_windows.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panel/panel_lines.h"
#include "platform/forms/application.h"
#include "questions/workability/window_touches.h"
#include "rules/consistency_classes.h"
#include "session/design_state.h"

namespace questions {

namespace {

using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// ---- Transport temperature -------------------------------------------

// The bands of the stripping temperature offer two transport bands: their
// own and the next warmer one (the warmest offers the two warmest).
std::optional<std::pair<std::string, std::string>> offertaTemperatura() {
    // Keyed by the exact text of tempScassero; each value holds the two option numbers of
    // frmQuery18 to offer, e.g. "10-16" offers options 3 and 4, while "24-30" and "31-37" both
    // offer 5 and 6.
    static const std::pair<const char*, std::pair<const char*, const char*>> offerte[] = {
        {"0-4", {"1", "2"}},   {"5-9", {"2", "3"}},   {"10-16", {"3", "4"}},
        {"17-23", {"4", "5"}}, {"24-30", {"5", "6"}}, {"31-37", {"5", "6"}},
    };
    // The comparison is exact: a band with extra blanks or any text not in the table finds no
    // entry.
    const std::string& banda = session::designState().tempScassero;
    for (const auto& [chiave, coppia] : offerte)
        if (banda == chiave) return std::pair<std::string, std::string>{coppia.first, coppia.second};
    // No offer: both callers then treat every one of the six bands as allowed.
    return std::nullopt;
}

void caricaTemperatura() {
    panel::getClasseMiscela("");
    const auto offerta = offertaTemperatura();
    forms::Window& w = forms::form("frmQuery18");
    // Option k is shown when there is no offer or k is one of the pair; e.g. band "5-9" leaves
    // optScelta2 and optScelta3 visible and hides the other four. The controls optScelta1 to
    // optScelta6 must exist on frmQuery18.
    for (int k = 1; k <= 6; ++k) {
        const std::string numero = std::to_string(k);
        w.control("optScelta" + numero).visible = !offerta || numero == offerta->first || numero == offerta->second;
    }
}

// An answer is excluded only when an offer exists and it is neither of its two numbers: with band
// "17-23" the answer "6" is excluded and "4" is not; with no matching band nothing is excluded,
// matching caricaTemperatura which then shows all six.
bool temperaturaNonOfferta(const std::string& risposta) {
    const auto offerta = offertaTemperatura();
    return offerta && risposta != offerta->first && risposta != offerta->second;
}

// ---- Remedy ------------------------------------------------------------

// Shown again after each remedy found insufficient: the admixture is
// chosen anew, and the panel shows the mixing slump without it.
void caricaRimedio() {
    // Every admixture figure is zeroed before the choice is made again, so no water reduction,
    // type or loss reduction from an earlier pass reaches the next remedy.
    auto& s = session::designState();
    panel::getAddRitardante("");
    panel::getAddFluidificante("");
    s.fluidificanti.clear();
    s.valAdditivo = 0;
    s.tpoAdditivo.clear();
    s.valRidPRitardante = 0;
    // A remedy that proved insufficient is not the mix's admixture: neither
    // it nor its dose may be saved with the design or lower the water look-up.
    s.ritardante.clear();
    s.valRitardantePerc = 0;
    // The panel gets the slump at mixing, the casting slump plus its transport loss: e.g. S3's 12
    // cm with a loss of 5 cm shows as "17".
    panel::getClasseMiscela(std::to_string(static_cast<long long>(s.slumpCent) + s.perdLavSlump));

    const forms::Font opzioni = caratterePunti(12, true);
    // Each entry names a control of frmQuery18_ec with the position, colour and font it gets; the
    // font goes to the same five controls, optScelta1, 2, 3, 5 and 7, that the rimedio options
    // below are given.
    ritocca("frmQuery18_ec", {
                                 {"lblTitle", Posto{360, 0, 14415, 495}, forms::rosso, {}},
                                 {"lblTesto1", Posto{360, 600, 14055, 495}, forms::giallo, {}},
                                 {"lblRensponse", {}, forms::giallo, {}},
                                 {"optScelta1", {}, {}, opzioni},
                                 {"optScelta2", {}, {}, opzioni},
                                 {"optScelta3", {}, {}, opzioni},
                                 {"optScelta5", {}, {}, opzioni},
                                 {"optScelta7", {}, {}, opzioni},
                             });
}

// Unlike dueColonne, a remedy carries its letter code and an explicit control name, which must
// match the names caricaRimedio restyles; all are drawn in yellow.
Opzione rimedio(const char* caption, const char* codice, Posto posto, const char* nome) {
    return Opzione(caption, codice, posto, forms::giallo, nome);
}

// Shared by the SR and SA dose windows, which differ only in text and options.
const char* const titoloDose = "Immissione dati dosaggio d'impiego dell'additivo";

// Options 1-3 in the left column, 4-6 in the right one.
std::vector<Opzione> dueColonne(const std::vector<std::pair<const char*, Posto>>& opzioni) {
    std::vector<Opzione> risultato;
    risultato.reserve(opzioni.size());
    for (const auto& [caption, posto] : opzioni) risultato.emplace_back(caption, "", posto);
    return risultato;
}

// The consistency classes: S1 to S3 in the left column, S4 to SCC in the
// right one.
std::vector<Opzione> opzioniConsistenza() {
    // One position per consistency class, in the order of kClassiConsistenza; the static_assert
    // below makes a class added without a position fail to compile.
    static constexpr Posto posti[] = {
        {480, 1560, 6132, 492},  {480, 2040, 6132, 612},  {480, 2640, 6132, 492},
        {7440, 1560, 7092, 492}, {7440, 2040, 7092, 492}, {7440, 2520, 7092, 492},
    };
    static_assert(std::size(posti) == std::size(rules::kClassiConsistenza));
    std::vector<Opzione> opzioni;
    // Option i takes the caption of class i, with an empty code like the options of dueColonne.
    for (std::size_t i = 0; i < std::size(posti); ++i)
        opzioni.emplace_back(rules::kClassiConsistenza[i].opzione, "", posti[i]);
    return opzioni;
}

// The rows use designated initializers, so their fields must follow the declaration order of
// QuestionRow. Only row 18_ec checks its answer as letter codes, against R, FR, SR, SA and LM; the
// other rows give no verifica and codici.
std::vector<QuestionRow> righe() {
    return {
        QuestionRow{
            .codice = "16",
            .caption = "Domanda 4",
            .titolo = "Immissione dati classe di consistenza del CLS fresco",
            .testo = "Qual'è la classe di consistenza (S) richiesta per il CLS al momento del getto in termini di "
                     "abbassamento al cono (slump) ?",
            .opzioni = opzioniConsistenza(),
            .caricamento =
                [] {
                    // The panel's consistency and casting lines are refreshed with an empty
                    // argument before the text label is moved.
                    panel::getClasseConsistenza("");
                    panel::getClasseGetto("");
                    ritocca("frmQuery16", {{"lblTesto1", Posto{480, 720, 14052, 732}, {}, {}}});
                },
        },
        QuestionRow{
            .codice = "17",
            .caption = "Domanda 4",
            .titolo = "Immissione dati tempo di trasporto",
            .testo = "Quanto tempo, in minuti, intercorre fra la miscelazione del CLS ed il getto?",
            .nota = "Se non si conosce il tempo di trasporto selezionare 31 - 45 (scelta n°3)",
            .postoNota = {480, 2760, 12132, 372},
            .opzioni = dueColonne({
                {"1  = meno di 15", {480, 1200, 2772, 492}},
                {"2  =   16 -  30", {480, 1680, 2772, 492}},
                {"3  =   31 -  45", {480, 2160, 2772, 492}},
                {"4  =   46  -  75", {6480, 1200, 3492, 492}},
                {"5  =   76  - 105", {6480, 1680, 3492, 492}},
                {"6  = 106  - 120", {6480, 2160, 3012, 492}},
            }),
        },
        QuestionRow{
            .codice = "18",
            .caption = "Domanda 4",
            .titolo = "Immissione dati temperatura di trasporto",
            .testo = "A che temperatura (°C) verrà trasportato il calcestruzzo?",
            .opzioni = dueColonne({
                {"1  =    0 - 4", {480, 1320, 2772, 492}},
                {"2  =    5 -  9", {480, 1800, 2772, 492}},
                {"3  =   10 - 16", {480, 2280, 2772, 492}},
                {"4  =   17  -  23", {6480, 1320, 3492, 492}},
                {"5  =   24  - 30", {6480, 1800, 3492, 492}},
                {"6  =   31  - 37", {6480, 2280, 3012, 492}},
            }),
            .esclusa = temperaturaNonOfferta,
            .caricamento = caricaTemperatura,
        },
        QuestionRow{
            .codice = "18_ec",
            .caption = "Domanda 4",
            .titolo = "Immissione dati riduzione della perdita di lavorabilità",
            .testo = "Non è garantita la lavorabilità prevista al getto. "
                     "E' indispensabile una delle seguenti opzioni :",
            .opzioni =
                {
                    rimedio("R  = Usare un additivo ritardante", "R", {480, 1200, 7212, 492}, "optScelta1"),
                    rimedio("FR  = Usare un additivo fluidificante ritardante", "FR", {480, 1800, 7215, 300},
                            "optScelta2"),
                    rimedio("SR  = Usare un additivo superfluidificante ritardante a base naftalinica o melamminica",
                            "SR", {8040, 1080, 6375, 780}, "optScelta3"),
                    rimedio("SA  = Usare un additivo superfluidificante acrilico", "SA", {8040, 1920, 6375, 492},
                            "optScelta5"),
                    rimedio("LM  = Ritornare alla finestra dello Slump", "LM", {8040, 2520, 5892, 492}, "optScelta7"),
                },
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"R", "FR", "SR", "SA", "LM"},
            .caricamento = caricaRimedio,
        },
        QuestionRow{
            .codice = "18_SR",
            .caption = "Domanda 4",
            .titolo = titoloDose,
            .testo = "In che percentuale intendi miscelare l'additivo SF ?",
            .opzioni =
                {
                    {"1  =  0.8 %   in peso sul cemento ( riduce l'acqua d'impasto del 12% e la perdita di "
                     "lavorabilita' del 40%)",
                     "",
                     {480, 1320, 14055, 492}},
                    {"2  =  1.0 %   in peso sul cemento ( riduce l'acqua d'impasto del 15% e la perdita di "
                     "lavorabilita' del 45%)",
                     "",
                     {480, 1800, 14055, 492}},
                    {"3  =  1.2 %   in peso sul cemento ( riduce l'acqua d'impasto del 20% e la perdita di "
                     "lavorabilita' del 50%)",
                     "",
                     {480, 2280, 14055, 492}},
                },
        },
        QuestionRow{
            .codice = "18_SA",
            .caption = "Domanda 4",
            .titolo = titoloDose,
            .testo = "In che percentuale intendi miscelare l'additivo SA ?",
            .opzioni =
                {
                    {"1  =  0.6 %   in peso sul cemento ( riduce l'acqua d'impasto del 15% e la perdita di "
                     "lavorabilita' del 50%)",
                     "",
                     {480, 960, 14055, 360}},
                    {"2  =  0.8 %   in peso sul cemento ( riduce l'acqua d'impasto del 20% e la perdita di "
                     "lavorabilita' del 60%)",
                     "",
                     {480, 1320, 14055, 375}},
                    {"3  =  1.0 %   in peso sul cemento ( riduce l'acqua d'impasto del 25% e la perdita di "
                     "lavorabilita' del 75%)",
                     "",
                     {480, 1560, 14055, 600}},
                    {"4  =  1.2 %   in peso sul cemento ( riduce l'acqua d'impasto del 27% e la perdita di "
                     "lavorabilita' del 85%)",
                     "",
                     {480, 2040, 13575, 360}},
                    {"5  =  1.5 %   in peso sul cemento ( riduce l'acqua d'impasto del 30% e la perdita di "
                     "lavorabilita' del 90%)",
                     "",
                     {480, 2400, 13575, 360}},
                    {"6  =  1.8 %   in peso sul cemento ( riduce l'acqua d'impasto del 37% e la perdita di "
                     "lavorabilita' del 95%)",
                     "",
                     {480, 2760, 13575, 360}},
                },
            .caricamento =
                [] {
                    // Loading the SA dose window zeroes the water and loss reductions, so a dose
                    // picked on an earlier pass does not remain while a new one is chosen.
                    auto& s = session::designState();
                    s.valAdditivo = 0;
                    s.valRidPRitardante = 0;
                    ritocca("frmQuery18_SA", {{"lblTesto1", Posto{480, 480, 14055, 495}, {}, {}}});
                },
        },
    };
}

}  // namespace

// The static is built on the first call only, and its initialization is thread-safe by the
// language; the span points into it and stays valid for the whole run.
std::span<const wizard::QuestionRow> finestreLavorabilita() {
    static const std::vector<QuestionRow> tutte = righe();
    return tutte;
}

}  // namespace questions
