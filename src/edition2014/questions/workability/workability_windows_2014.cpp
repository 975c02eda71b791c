// The earlier edition's maximum-size question: one list of sizes, checked
// against the concrete cover.

#include <algorithm>
#include <optional>
#include <string>

#include "edition2014/questions/current_rows.h"
#include "edition2014/questions/workability/workability_2014.h"
#include "grading/sieve_series.h"
#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/workability/workability_windows.h"
#include "rules/consistency_classes.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using wizard::Etichetta;
using wizard::QuestionRow;

void caricaDiametro() {
    panel::getTipoAggregato("");
    panel::getQtAcqua("");
    panel::getQtCemento("");
    panel::getVolAggregato(0);
    panel::getDiametroMax(0);
    // Self-compacting concrete wants the smaller sizes; all stay accepted.
    if (session::designState().slumpGet == rules::kClasseAutocompattante)
        forms::form("frmQuery19").control("lblDesc").caption = "I valori disponibili sono: 8  12  16  20  25";
}

// The size against 1.3 times the cover; a larger one only when the user
// forces it.
bool contrallaDato(basic::Integer diametro) {
    const basic::Integer copriferro = session::designState().dimeCopriferro;
    const double limite = copriferro * 1.3;
    if (copriferro == 0 || diametro <= limite) return true;
    return forms::msgBox("Il valore di Dmax deve essere inferiore o uguale a " + basic::numberText(limite) +
                             "\rSi vuole forzare la selezione del DMax? ",
                         forms::MsgButtons::YesNo) == forms::MsgResult::Yes;
}

// One of the sizes, exactly as typed; the cover is checked for those only,
// so a text that is no size never reaches the conversion.
std::optional<std::string> diametroMassimo(const std::string& testo, wizard::Via, double, double) {
    const auto diametri = grading::diametriMassimi(grading::serieUNIEN);
    if (std::ranges::find(diametri, testo) == diametri.end()) return std::nullopt;
    if (!contrallaDato(basic::toInteger(basic::val(testo)))) return std::nullopt;
    return testo;
}

}  // namespace

// The current edition's maximum-size window under the earlier code, with
// its list of sizes written on it and the size checked against the cover.
std::vector<QuestionRow> finestreAggregati2014() {
    QuestionRow r = rigaCorrente(questions::finestreAggregati(), "frmQuery19_1");
    r.codice = "19";
    const auto descrizione = std::ranges::find(r.etichette, "lblDesc", &Etichetta::nome);
    descrizione->caption = questions::descrizioneDiametri(0, grading::serieUNIEN);
    r.esclusa = nullptr;
    r.verificaPropria = diametroMassimo;
    r.caricamento = caricaDiametro;
    return {r};
}

}  // namespace edition2014
