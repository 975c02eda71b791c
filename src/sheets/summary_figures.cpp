/*
 * Works out each summary row's figures from rows already read into RigaRiepilogo records, not from
 * a recordset. Text fields are trimmed and integer figures are converted through reports::numero.
 * cifreRiga keeps the same order as in the recordset version: the binder, the limits and the
 * specimen kind come first, and then the admixture kg, the strengths in time and the unmet classes
 * that are worked from them. The output has one entry per input row, at the same index.
 */
#include "sheets/summary_figures.h"

#include <array>
#include <optional>
#include <string>

#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"
#include "rules/certified_figures.h"
#include "rules/exposure_limits.h"
#include "rules/unmet_classes.h"
#include "session/design_state.h"
#include "sheets/mix_figures.h"
#include "storage/design_record.h"

namespace sheets {

namespace {

// The standard as the design row writes it: its name, or (earlier
// edition) its number.
basic::Integer norma(const std::string& testo) {
    // A nonzero code from the name wins; otherwise only a number equal to one of the two known
    // standard codes is kept, and anything else gives 0.
    if (const basic::Integer perNome = storage::tipoNormaDaTesto(testo); perNome != 0) return perNome;
    const double numero = basic::val(testo);
    return numero == rules::kUni11104 ? rules::kUni11104 : numero == rules::kUniEn206 ? rules::kUniEn206 : 0;
}

reports::LimitiClasse limiti(const reports::RigaRiepilogo& riga) {
    const std::string classe = basic::trim(riga.classeEsposizione);
    // A class that is blank after trimming gives default limits, so there is no class minimum to
    // check.
    if (classe.empty()) return {};
    const basic::Integer n = norma(basic::trim(riga.tipoNorma));
    return {rules::acDaClasse(classe, n), static_cast<double>(rules::rckDaClasse(classe, n))};
}

std::array<double, 4> numeri(const std::array<reports::Intero, 4>& figure) {
    std::array<double, 4> valori{};
    // Each of the four age figures is converted in turn, and the age order of the input is kept.
    for (std::size_t i = 0; i < valori.size(); ++i) valori[i] = reports::numero(figure[i]);
    return valori;
}

// A figure the row may hold none of.
std::optional<double> seScritto(const std::string& testo) {
    // Text that is blank after trimming gives no value, so an unwritten figure is never taken as
    // 0.
    if (basic::trim(testo).empty()) return std::nullopt;
    return reports::numero(testo);
}
std::optional<double> seScritto(const reports::Intero& figura) {
    // An integer figure that tests false counts as unwritten.
    if (!figura) return std::nullopt;
    return reports::numero(figura);
}

reports::CifreRiepilogo cifreRiga(const reports::RigaRiepilogo& riga) {
    reports::CifreRiepilogo cifre;
    // The number is truncated to an int before it becomes the addition code, so 2.7 reads as 2.
    const auto tipoCenere = static_cast<basic::Integer>(static_cast<int>(reports::numero(riga.tipoCenere)));
    cifre.legante = legante(reports::numero(riga.cemento), tipoCenere);
    cifre.limiti = limiti(riga);
    cifre.cilindrici = session::provini(basic::trim(riga.provini)) == session::Provini::cilindri;
    cifre.additivi = additivi(reports::additiviRiepilogo(riga), cifre.legante.cemento);
    const rules::ResistenzeNelTempo resistenze =
        rules::resistenzeNelTempo(numeri(reports::rckPerEta(riga)), numeri(reports::sviluppoA5(riga)),
                                  numeri(reports::sviluppoA35(riga)), cifre.cilindrici);
    cifre.resistenze = {resistenze.a20, resistenze.a5, resistenze.a35};
    const rules::ClassiNonRaggiunteRiga mancate =
        rules::classiNonRaggiunteRiga(cifre.limiti.rckMinima, reports::numero(riga.rckRichiesta),
                                      seScritto(riga.rckFinale), seScritto(riga.fck), cifre.cilindrici);
    cifre.minimaNonRaggiunta = mancate.esposizione;
    cifre.richiestaNonRaggiunta = mancate.richiesta;
    return cifre;
}

}  // namespace

// One slot is reserved per row; the loop then fills them in input order.
std::vector<reports::CifreRiepilogo> cifreRiepilogo(const std::vector<reports::RigaRiepilogo>& righe) {
    std::vector<reports::CifreRiepilogo> cifre;
    cifre.reserve(righe.size());
    for (const reports::RigaRiepilogo& riga : righe) cifre.push_back(cifreRiga(riga));
    return cifre;
}

}  // namespace sheets
