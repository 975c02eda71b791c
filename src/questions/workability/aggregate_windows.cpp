// The aggregate questions of the workability family: the sieve series, the
// maximum size (the sizes of the chosen series), the kind of aggregate,
// its density, and the water reducers with their doses, each showing the
// mix without the reduction chosen before.

#include "questions/workability/workability_windows.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "grading/sieve_series.h"
#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/workability/aggregate_answers.h"
#include "questions/workability/window_touches.h"
#include "rules/consistency_classes.h"
#include "rules/mix_quantities.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace questions {

// Picks the text that window 19_1 shows in lblDesc. The self-compacting test runs first, so a
// slumpCent at or above rules::kSlumpAutocompattante gets the five-size list even when serie is
// UNI EN. Below that threshold, UNI EN gets the metric list up to 160.
const char* descrizioneDiametri(basic::Integer slumpCent, basic::Integer serie) {
    // Self-compacting concrete wants the smaller sizes, whatever the series.
    if (slumpCent >= rules::kSlumpAutocompattante) return "I valori disponibili sono:  8  12  16  20  25";
    // Any series other than UNI EN, including one never set, gets the last list.
    if (serie == grading::serieUNIEN)
        return "I valori disponibili sono:  8  12  16  20  25  32  40  50  63  80  100  125  160";
    return "I valori disponibili sono:  8 9.52 13.2 16 19.1 25 31.5 38.1 50 63 76 100";
}

namespace {

using wizard::Etichetta;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// ---- Maximum size ------------------------------------------------------

// The series the open maximum-size window took at its Load; its answers
// are the sizes of that series.
basic::Integer serieDiametro = 0;

// Load of window 19_1. It blanks the panel's aggregate type, water, cement, aggregate volume and
// Dmax lines, which the later aggregate answers fill again, so values from an earlier pass do not
// linger while the question is asked anew.
void caricaDiametro() {
    const auto& s = session::designState();
    panel::getTipoAggregato("");
    panel::getQtAcqua("");
    panel::getQtCemento("");
    panel::getVolAggregato(0);
    panel::getDiametroMax(0);
    // The series is copied here rather than read on submit, so diametroFuoriSerie checks the
    // answer against the same series whose sizes lblDesc has just listed.
    serieDiametro = s.TipoVagli;
    forms::form("frmQuery19_1").control("lblDesc").caption = descrizioneDiametri(s.slumpCent, serieDiametro);
}

// Used as the row's esclusa check. It returns true when the typed answer equals none of the
// entries grading::diametriMassimi gives for the stored series, so the answer is matched with ==
// against that list.
bool diametroFuoriSerie(const std::string& risposta) {
    const auto diametri = grading::diametriMassimi(serieDiametro);
    return std::ranges::find(diametri, risposta) == diametri.end();
}

// ---- Water reducers ----------------------------------------------------

// Each showing takes back the reduction chosen before, so the question can
// be answered again; the panel shows the mix without it, by the edition's
// quantities.
void mostraMixSenzaRiduttore(rules::RigaAcqua rigaAcqua) {
    // The two resets come before the panel and the ratio are worked out. slumpMiscelazione is
    // handed valRidPRitardante, and calcolaACDaFin and ricalcolaSfondoACA are handed the whole
    // state.
    auto& s = session::designState();
    s.valAdditivo = 0;
    // A plain retarder accepted against the transport loss keeps its loss reduction. A water
    // reducer chosen earlier loses both its water reduction and its loss reduction.
    s.valRidPRitardante = static_cast<basic::Integer>(questions::riduzionePerditaRitardante());
    panel::getAddFluidificante("");
    panel::getClasseMiscela(std::to_string(rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante)));
    // The water line goes back to the ideal water qtAcquaIde, before any reducer.
    panel::getQtAcqua(std::to_string(s.qtAcquaIde));
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    s.ACRiferimento = rules::calcolaACDaFin(tabelle, s);
    // The mix behind the panel is worked out again by the row these windows were built with, then
    // shown.
    applica(s, rules::ricalcolaSfondoACA(tabelle, s, s.ACRiferimento, rigaAcqua));
    panel::mostraQuantita();
}

// Title shared by the SF and SA dose windows.
const char* const titoloDose = "Immissione dati dosaggio d'impiego dell'additivo";

// Pairs each caption with the place at the same index, giving every option an empty code and the
// colour forms::azzurroChiaro. posti needs at least as many entries as captions, since it is
// indexed by the caption count.
std::vector<Opzione> dosi(const std::vector<const char*>& captions, const std::vector<Posto>& posti) {
    std::vector<Opzione> opzioni;
    for (std::size_t k = 0; k < captions.size(); ++k)
        opzioni.emplace_back(captions[k], "", posti[k], forms::azzurroChiaro);
    return opzioni;
}

// An option of window 20 with its letter code and a control name. These names are the ones the
// window's Load restyles through ritocca.
Opzione riduttore(const char* caption, const char* codice, Posto posto, const char* nome) {
    return Opzione(caption, codice, posto, forms::azzurroChiaro, nome);
}

// The windows 19, 19_1, 19_x and 21, in that order; finestreAggregati appends the water-reducer
// windows after them.
std::vector<QuestionRow> righe() {
    return {
        QuestionRow{
            .codice = "19",
            .caption = "Selezione tipo di Setacci",
            .titolo = "Serie dei setacci",
            .opzioni = {{"1)  ASTM", "", {480, 840, 6132, 732}}, {"2)  UNI EN", "", {480, 1560, 6132, 375}}},
            // The workability answers are settled: no way back to them.
            .indietro = false,
        },
        QuestionRow{
            .codice = "19_1",
            .caption = "Domanda 4",
            .titolo = "Immissione dati diametro massimo dell'aggregato",
            .testo = "Indicare il diametro massimo (Dmax) dell'aggregato (in mm)",
            .etichette =
                {
                    Etichetta{"lblDesc", "", Posto{480, 1200, 14055, 495}},
                    Etichetta{"lblNote1", "Scegliere Dmax in modo che sia :", Posto{480, 1680, 12132, 372}},
                    Etichetta{"lblNote2", " - minore di ¾ volte il copriferro;", Posto{480, 2040, 8772, 372}},
                    Etichetta{"lblNote3", " - minore dell'interferro ridotto di 5 mm;", Posto{480, 2400, 8772, 372}},
                    Etichetta{"lblNote4", " - minore di un quarto della dimensione della struttura.",
                              Posto{480, 2760, 8772, 372}, -1, forms::azzurroChiaro},
                },
            .verifica = wizard::Verifica::TestoLibero,
            .esclusa = diametroFuoriSerie,
            .caricamento = caricaDiametro,
        },
        QuestionRow{
            .codice = "19_x",
            .caption = "Domanda 4",
            .titolo = "Immissione dati tipo di aggregato",
            .testo = "Quale tipo di aggregato verrà impiegato?",
            .opzioni = {{"1  = Naturale", "", {480, 1800, 4212, 492}},
                        {"2  = Frantumato", "", {7800, 1800, 4332, 492}}},
            .caricamento =
                [] {
                    // Load of 19_x blanks the type, water, cement and volume lines, which
                    // risposta19_x fills again through quantitaAggregato. The Dmax line is not
                    // touched here.
                    panel::getTipoAggregato("");
                    panel::getQtAcqua("");
                    panel::getQtCemento("");
                    panel::getVolAggregato(0);
                },
        },
        QuestionRow{
            .codice = "21",
            .caption = "Domanda 4",
            .titolo = "Immissione dati massa volumica aggregati",
            .testo = "Qual'è la massa volumica (Mv) media degli aggregati in condizione ssa?",
            .etichette =
                {
                    Etichetta{"lblDesc1", "Scegliere:  in mancanza di dati, il valore 2.65 kg/l, oppure:",
                              Posto{480, 1320, 14052, 492}, -1, forms::azzurroChiaro},
                    Etichetta{"lblDesc2", "per aggregati ordinari                        da  2.4  a  2.8  kg/l",
                              Posto{1920, 1800, 7332, 492}, -1, forms::azzurroChiaro},
                    Etichetta{"lblDesc3", "per aggregati pesanti (tipo barite)  da  2.8  a  4.5  kg/l",
                              Posto{1920, 2280, 7332, 492}, -1, forms::azzurroChiaro},
                },
            .verifica = wizard::Verifica::NumeroInRange,
            .minimo = {2.4},
            .massimo = {4.5},
            // Typed with the decimal comma the program shows, a density keeps
            // its decimals.
            .virgola = true,
            .formaInvio = wizard::Forma::ComeDigitata,
            .formaConferma = wizard::Forma::NumeroRiscritto,
            .top = 5730,
            .altezza = 3735,
            .caricamento =
                [] {
                    // Moves the answer field and the three buttons onto one row near the bottom.
                    // The buttons start at left 5880, 8520 and 11160, 2640 apart for a width of
                    // 2412, and end at 2880 + 732 = 3612, under the row's altezza of 3735.
                    ritocca("frmQuery21", {
                                              {"lblTitle", {}, forms::azzurroChiaro, {}},
                                              {"lblTesto1", Posto{480, 720, 14052, 492}, forms::azzurroChiaro, {}},
                                              {"lblRensponse", Posto{480, 3000, 1695, 495}, forms::azzurroChiaro, {}},
                                              {"txtResponse", Posto{2400, 3000, 612, 528}, {}, {}},
                                              {"cmdBack", Posto{5880, 2880, 2412, 732}, {}, {}},
                                              {"cmdConferm", Posto{8520, 2880, 2412, 732}, {}, {}},
                                              {"cdmEsc", Posto{11160, 2880, 2412, 732}, {}, {}},
                                          });
                    // The mass, density and aggregate-volume lines stay blank until case_21 works
                    // out the finished mix from the density.
                    panel::getMassaAggregato(0);
                    panel::getMassaVolumica(0);
                    panel::getVolAggregato(0);
                },
        },
    };
}

}  // namespace

// Builds the windows 20, 20_SF and 20_SA for the given water row. Each Load captures rigaAcqua by
// value, so the row stays with the window after this call returns, and every showing recomputes
// the unreduced mix by it.
std::vector<QuestionRow> finestreRiduttori(rules::RigaAcqua rigaAcqua) {
    return {
        QuestionRow{
            .codice = "20",
            .caption = "Domanda 4",
            .titolo = "Immissione dati additivi riduttori d'acqua",
            .testo = "Si desidera impiegare un additivo riduttore d'acqua?",
            .opzioni =
                {
                    riduttore("N  = Non si vuole impiegare additivo riduttore d'acqua", "N", {480, 1200, 7212, 492},
                              "optScelta1"),
                    riduttore("FL  = Usare un additivo fluidificante", "FL", {480, 1800, 4692, 492}, "optScelta2"),
                    riduttore("SF  = Usare un additivo superfluidificante a base naftalinica o melamminica", "SF",
                              {7680, 1200, 7932, 492}, "optScelta3"),
                    riduttore("SA  = Usare un additivo superfluidificante acrilico", "SA", {7680, 1920, 6852, 492},
                              "optScelta5"),
                },
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"N", "FL", "SF", "SA"},
            .caricamento =
                [rigaAcqua] {
                    // Each showing of window 20 clears fluidificanti and tpoAdditivo, so no
                    // admixture code from an earlier answer stays chosen while the question is
                    // open. mostraDopoAggregato reads tpoAdditivo to choose between windows 20 and
                    // 21.
                    auto& s = session::designState();
                    s.fluidificanti.clear();
                    s.tpoAdditivo.clear();
                    // Twelve-point, not bold, for the four option buttons named by riduttore.
                    const forms::Font opzioni = caratterePunti(12);
                    ritocca("frmQuery20", {
                                              {"lblTesto1", Posto{480, 720, 14052, 492}, forms::ciano, {}},
                                              {"optScelta1", {}, {}, opzioni},
                                              {"optScelta2", {}, {}, opzioni},
                                              {"optScelta3", {}, {}, opzioni},
                                              {"optScelta5", {}, {}, opzioni},
                                          });
                    // The restyle comes first. Then the reduction chosen before is taken back, so
                    // the panel shows the mix the question starts from.
                    mostraMixSenzaRiduttore(rigaAcqua);
                },
        },
        QuestionRow{
            .codice = "20_SF",
            .caption = "Domanda 4",
            .titolo = titoloDose,
            .testo = "In che percentuale intendi miscelare l'additivo SF ?",
            .opzioni = dosi(
                {
                    "1  =  0.8 %   in peso sul cemento  ( riduce l'acqua d'impasto del 12% )",
                    "2  =  1.0 %   in peso sul cemento  ( riduce l'acqua d'impasto del 15% )",
                    "3  =  1.2 %   in peso sul cemento  ( riduce l'acqua d'impasto del 20% )",
                    "4  =  1.5 %   in peso sul cemento  ( riduce l'acqua d'impasto del 25% )",
                    "5  =  2.0 %   in peso sul cemento  ( riduce l'acqua d'impasto del 30% )",
                    "6  =  2.5 %   in peso sul cemento  ( riduce l'acqua d'impasto del 32% )",
                },
                {{480, 960, 10095, 360},
                 {480, 1320, 10095, 360},
                 {480, 1680, 10095, 375},
                 {480, 2040, 10215, 375},
                 {480, 2400, 10215, 375},
                 {480, 2760, 10215, 375}}),
            .caricamento =
                [rigaAcqua] {
                    // Only the title and question text are recoloured, and the text is moved up to
                    // top 480, above the first dose option at 960.
                    ritocca("frmQuery20_SF", {
                                                 {"lblTitle", {}, forms::azzurroChiaro, {}},
                                                 {"lblTesto1", Posto{480, 480, 14052, 492}, forms::azzurroChiaro, {}},
                                             });
                    // As in window 20, the panel opens on the mix without the earlier reduction.
                    mostraMixSenzaRiduttore(rigaAcqua);
                },
        },
        QuestionRow{
            .codice = "20_SA",
            .caption = "Domanda 4",
            .titolo = titoloDose,
            .testo = "In che percentuale intendi miscelare l'additivo SA ?",
            .opzioni = dosi(
                {
                    "1  =  0.6 %   in peso sul cemento  ( riduce l'acqua d'impasto del 15% e la perdita di "
                    "lavorabilita' del 50%)",
                    "2  =  0.8 %   in peso sul cemento  ( riduce l'acqua d'impasto del 20% e la perdita di "
                    "lavorabilita' del 60%)",
                    "3  =  1.0 %   in peso sul cemento  ( riduce l'acqua d'impasto del 25% e la perdita di "
                    "lavorabilita' del 75%)",
                    "4  =  1.2 %   in peso sul cemento  ( riduce l'acqua d'impasto del 27% e la perdita di "
                    "lavorabilita' del 85%)",
                    "5  =  1.5 %   in peso sul cemento  ( riduce l'acqua d'impasto del 30% e la perdita di "
                    "lavorabilita' del 90%)",
                    "6  =  1.8 %   in peso sul cemento  ( riduce l'acqua d'impasto del 37% e la perdita di "
                    "lavorabilita' del 95%)",
                },
                {{480, 840, 14175, 360},
                 {480, 1200, 14175, 360},
                 {480, 1440, 14175, 492},
                 {480, 1800, 14175, 375},
                 {480, 2160, 14175, 360},
                 {480, 2520, 14175, 360}}),
            .caricamento =
                [rigaAcqua] {
                    // Here lblRensponse is recoloured and the text is moved to top 480, above the
                    // first dose option at 840.
                    ritocca("frmQuery20_SA", {
                                                 {"lblTesto1", Posto{480, 480, 14052, 492}, forms::azzurroChiaro, {}},
                                                 {"lblRensponse", {}, forms::azzurroChiaro, {}},
                                             });
                    mostraMixSenzaRiduttore(rigaAcqua);
                },
        },
    };
}

// Builds the whole list once, on the first call, through a function-local static, whose
// initialisation C++ runs only once even with concurrent callers. The returned span views that
// vector, so it stays valid for the rest of the program.
std::span<const wizard::QuestionRow> finestreAggregati() {
    static const std::vector<QuestionRow> tutte = [] {
        std::vector<QuestionRow> r = righe();
        // The reducer windows are built with the standard water row rules::kRigaAcqua and moved in
        // after the four windows of righe, so 19 to 21 come first.
        std::ranges::move(finestreRiduttori(rules::kRigaAcqua), std::back_inserter(r));
        return r;
    }();
    return tutte;
}

}  // namespace questions
