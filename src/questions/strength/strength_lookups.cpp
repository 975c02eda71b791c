/*
 * Reads the percentages of the steam cycle and of formwork removal from the design reference
 * tables, keyed by values in the design state. Each function takes the first row through
 * primaRiga, with a Chiave naming the table and the key for error messages. percentuale rounds a
 * field with intM and throws DatoMancante for 0 or less.
 */
#include "questions/strength/strength_lookups.h"

#include <string>

#include "questions/rule_results.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "session/design_state.h"

namespace questions {

namespace {

basic::Integer percentuale(const db::Recordset& rs, const char* campo, const rules::Chiave& chiave) {
    const basic::Integer p = rules::intM(rules::numero(rs, campo, chiave));
    if (p <= 0) {
        throw rules::DatoMancante("nella tabella " + chiave.tabella + " il campo " + campo +
                                  " non è una percentuale positiva per " + chiave.chiave);
    }
    return p;
}

}  // namespace

PercentualiVapore percentualiVapore() {
    const auto& s = session::designState();
    const std::string classe = std::to_string(s.convCemento);
    // The key text is built only for messages, while the query takes the numeric values.
    const rules::Chiave chiave{"vapCemento", "tpoCemento " + classe + ", tvMax " + s.vaporeTemp + ", v " +
                                                 s.vaporeVelo + ", tv " + s.vaporePres};
    const db::Recordset rs =
        rules::primaRiga(tabelleDesign().vapCemento(classe, basic::val(s.vaporeTemp), basic::val(s.vaporeVelo),
                                                    basic::val(s.vaporePres)),
                         chiave);
    return {percentuale(rs, "v18h", chiave), percentuale(rs, "v1gg", chiave), percentuale(rs, "v3gg", chiave),
            percentuale(rs, "v7gg", chiave), percentuale(rs, "v28gg", chiave)};
}

std::optional<basic::Integer> percentualeScassero() {
    const auto& s = session::designState();
    // Only ggScassero values of 1, 3 and 7 map to a field. The row is still looked up first, so a
    // missing band throws even for any other age.
    const char* campo = s.ggScassero == 1 ? "gg1" : s.ggScassero == 3 ? "gg3" : s.ggScassero == 7 ? "gg7" : nullptr;
    const rules::Chiave chiave{"tempScassero", "Temp " + s.tempScassero};
    const db::Recordset rs = rules::primaRiga(tabelleDesign().tempScassero(s.tempScassero), chiave);
    if (!campo) return std::nullopt;
    return percentuale(rs, campo, chiave);
}

}  // namespace questions
