#include "questions/workability/aggregate_answers.h"

#include <optional>
#include <span>
#include <string>

#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/rule_results.h"
#include "questions/workability/admixture_doses.h"
#include "rules/admixture_products.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"
#include "rules/unmet_classes.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;

void mostra(const char* finestra) { forms::form(finestra).show(); }

// Ideal mixing water and air of the maximum size for the slump at mixing.
// Only an admixture chosen against the loss reduces the loss here.
void acquaEAria(const rules::TabelleRiferimento& tabelle) {
    auto& s = designState();
    rules::Chiave chiave;
    const db::Recordset rs = rules::rigaAcquaPerDmax(tabelle, s.dMax, chiave);
    const basic::Integer acqua =
        rules::intM(rules::numero(rs, rules::colonnaAcqua(rules::slumpAcquaIdeale(s)), chiave) + s.varANatFrant);
    const basic::Integer aria =
        rules::ariaInLitri(rules::numero(rs, s.additivoAerante ? "AriaIngl" : "Ariaint", chiave));
    s.qtAcquaIde = acqua;
    s.ariaIntIng = aria;
    panel::getAriaInglIntr(s.ariaIntIng);
}

void quantitaAggregato() {
    auto& s = designState();
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    acquaEAria(tabelle);
    s.ACRiferimento = rules::calcolaAc(s);
    panel::getTipoAggregato(s.Aggregato);
    applica(s, rules::ricalcolaSfondoACA(tabelle, s, s.ACRiferimento, rules::kRigaAcqua));
    panel::mostraQuantita();
}

struct Riduttore {
    const char* risposta;
    const char* codice;
};

constexpr Riduttore dosiSF[] = {
    {"1", "SF 0.8"}, {"2", "SF 1.0"}, {"3", "SF 1.2"}, {"4", "SF 1.5"}, {"5", "SF 2.0"}, {"6", "SF 2.5"},
};

const Riduttore* cerca(std::span<const Riduttore> righe, const std::string& risposta) {
    for (const Riduttore& r : righe)
        if (risposta == r.risposta) return &r;
    return nullptr;
}

// qtAcqua: the ideal water after the chosen water reducer.
void acquaRidotta() {
    auto& s = designState();
    s.qtAcqua = rules::acquaConRiduttore(s.qtAcquaIde, s.valAdditivo, s.CenereOFumo);
}

enum class Arrotondamento { Tronca, Arrotonda };

double arrotondato(double x, Arrotondamento a) {
    return a == Arrotondamento::Tronca ? rules::tronca(x) : rules::arrotonda(x);
}

// The provisional cement (and addition), water and aggregate-volume lines
// after the water reducer. The volume uses the binder the window's Load
// stored, not the reduced one: the final mix comes with the density answer.
void righeProvvisorie(Arrotondamento a) {
    auto& s = designState();
    const double legante = arrotondato(s.qtAcqua / rules::rapportoRiferimento(s.ACRiferimento), a);
    const rules::RipartoLegante riparto = rules::ripartoLegante(s.CenereOFumo);
    const basic::Integer cemento = rules::intM(arrotondato(legante * riparto.cemento, a));
    const basic::Integer cementoVolume = rules::intM(arrotondato(s.qtCemento / rules::kMassaVolumicaCemento, a));
    const basic::Integer volume = rules::intM(1000.0 - (static_cast<double>(cementoVolume) + s.qtAcqua + s.ariaIntIng));

    panel::getQtCemento(std::to_string(cemento));
    if (!riparto.codice.empty()) panel::getMassaCV(rules::intM(legante - cemento), riparto.codice);
    panel::getQtAcqua(std::to_string(s.qtAcqua));
    panel::getVolAggregato(volume);
}

// The water reducer of the code. The acrylic one cuts the slump loss too,
// and the mix is worked out again by the edition's quantities
// (acquaAcrilico, the edition's water row; none for the other reducers).
void applicaRiduttore(const char* codice, std::optional<rules::RigaAcqua> acquaAcrilico) {
    const bool acrilico = acquaAcrilico.has_value();
    const rules::ProdottoAdditivo* p = rules::prodottoAdditivo(codice);
    if (!p) return;
    auto& s = designState();
    s.tpoAdditivo = codice;
    s.valAdditivo = static_cast<basic::Integer>(p->riduzioneAcqua);
    if (acrilico) s.valRidPRitardante = static_cast<basic::Integer>(p->riduzionePerdita);
    mostra("frmQuery21");
    if (acrilico) {
        panel::getClasseMiscela(
            std::to_string(rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante)));
    }
    panel::getAddFluidificante(s.tpoAdditivo);
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    if (acrilico) {
        s.ACRiferimento = rules::calcolaACDaFin(tabelle, s);
        applica(s, rules::ricalcolaSfondoACA(tabelle, s, s.ACRiferimento, *acquaAcrilico));
        panel::mostraQuantita();
        return;
    }
    acquaRidotta();
    s.ACRiferimento = rules::calcolaACDaFin(tabelle, s);
    righeProvvisorie(Arrotondamento::Tronca);
}

}  // namespace

void mostraDopoAggregato() { mostra(designState().tpoAdditivo.empty() ? "frmQuery20" : "frmQuery21"); }

int riduzionePerditaRitardante() {
    if (designState().ritardante != rules::kRitardante) return 0;
    return rules::prodottoAdditivo(rules::kRitardante)->riduzionePerdita;
}

void risposta19() {
    auto& s = designState();
    s.TipoVagli = rules::intM(basic::val(s.FormResponse));
    mostra("frmQuery19_1");
}

void risposta19_1() {
    auto& s = designState();
    s.dMax = basic::val(s.FormResponse);
    if (s.rFlesTraz.empty()) {
        mostra("frmQuery19_x");
        return;
    }
    // The flexural or tensile question has fixed the aggregate type.
    quantitaAggregato();
    mostraDopoAggregato();
    panel::getDiametroMax(s.dMax);
}

void risposta19_x() {
    auto& s = designState();
    const bool naturale = basic::val(s.FormResponse) == 1;
    s.Aggregato = naturale ? "Naturale" : "Frantumato";
    s.varANatFrant = naturale ? rules::kAcquaNaturale : rules::kAcquaFrantumato;
    mostraDopoAggregato();
    quantitaAggregato();
}

void risposta20() {
    auto& s = designState();
    if (s.FormResponse == "SF") return mostra("frmQuery20_SF");
    if (s.FormResponse == "SA") return mostra("frmQuery20_SA");
    if (s.FormResponse == "FL") return applicaRiduttore("PL 0.36", std::nullopt);
    if (s.FormResponse != "N") return;
    mostra("frmQuery21");
    s.valAdditivo = 0;
    panel::getAddFluidificante("");
    acquaRidotta();
    s.ACRiferimento = rules::calcolaACDaFin(tabelleDesign(), s);
    righeProvvisorie(Arrotondamento::Arrotonda);
}

void risposta20_SF() {
    if (const Riduttore* r = cerca(dosiSF, designState().FormResponse)) applicaRiduttore(r->codice, std::nullopt);
}

void risposta20_SA(rules::RigaAcqua rigaAcqua) {
    for (const DoseAcrilica& d : dosiAcriliche)
        if (designState().FormResponse == d.risposta) applicaRiduttore(d.codice, rigaAcqua);
}

void case_21(const rules::RegoleMiscela& regole) {
    auto& s = designState();
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    s.ACRiferimento = rules::calcolaACDaFin(tabelle, s);
    // The density typed with a decimal comma, or handed over in the user's
    // notation by Conferma, keeps its decimals.
    s.mvAggregato = basic::valComma(s.FormResponse);
    mostra("frmQuery22");
    applica(s, rules::proporziona(tabelle, s, regole));
    panel::mostraQuantita();
    panel::mostraMixFinito();
    // The design stays as certified (saving it is the user's choice); a
    // class asked and not reached is said over the finished panel.
    const std::string avviso = rules::avvisoClassiNonRaggiunte(rules::classiNonRaggiunte(s, regole.classi), s);
    if (!avviso.empty()) forms::msgBox(avviso, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

}  // namespace questions
