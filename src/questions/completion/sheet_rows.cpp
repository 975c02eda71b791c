/*
 * Fills a completion sheet with one row per aggregate. Each row's six controls are found by family
 * name plus the 1-based row number. Rows follow the order in ordineAggregati, and the masses and
 * the archive entries are looked up by slot. Water and cement are written first, then code, name,
 * mass and the edition's fourth column for each row, then the total. The total is returned to the
 * caller.
 */
#include "questions/completion/sheet_rows.h"

#include <array>

#include "grading/aggregate_slots.h"
#include "platform/forms/application.h"

namespace questions {

namespace {
constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

RigaScheda rigaScheda(forms::Window& scheda, const FamiglieScheda& famiglie, int riga) {
    // Row 0 reads the controls ending in "1". For example, riga 2 gives "lblCodAggregato3".
    const std::string n = std::to_string(riga + 1);
    return {&scheda.control("lblCodAggregato" + n), &scheda.control("lblDeAggregato" + n),
            &scheda.control("lblqtAggregato" + n),  &scheda.control(famiglie.colonna + n),
            &scheda.control("lblUmiditaMod" + n),   &scheda.control(famiglie.casella + n)};
}

basic::Integer riempiScheda(const std::string& nomeScheda, const FamiglieScheda& famiglie, const ColonnaScheda& colonna,
                            const session::DesignState& state, const session::SlotAggregati& slot,
                            std::span<const grading::AggregatoInArchivio> aggregati) {
    // Only the first n rows are filled and made visible; rows from n up to righeScheda - 1 are not
    // touched here.
    const int n = state.numeroDiAggregati;
    forms::Window& scheda = forms::form(nomeScheda);
    scheda.show();
    basic::Integer totale = 0;
    scheda.control("lblQtAcqua").caption = std::to_string(state.qtAcqua);
    scheda.control("lblQtCemento").caption = std::to_string(state.qtCemento);
    for (const char* nome : {"lblQtAcqua", "lblQtCemento"}) scheda.control(nome).visible = true;

    // The masses are computed once and indexed by slot, not by row. If ordineAggregati[0] is 3,
    // row 0 shows masse[3] and aggregati[3].
    const std::array<basic::Integer, 8> masse = grading::masseSSA(slot, n, state.qtAggregato);
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati[u(r)]);
        const grading::AggregatoInArchivio& aggregato = aggregati[s];
        const RigaScheda riga = rigaScheda(scheda, famiglie, r);
        const basic::Integer massa = masse[s];
        riga.codice->caption = slot.codiciAggregati[s];
        riga.nome->caption = aggregato.nome;
        riga.massa->caption = std::to_string(massa);
        riga.colonna->caption = colonna(aggregato, s);
        // The addition is done in long long and then passed to basic::toInteger, so the running
        // total is not formed in basic::Integer arithmetic.
        totale = basic::toInteger(static_cast<long long>(totale) + massa);
        for (forms::Control* c : {riga.codice, riga.nome, riga.massa, riga.colonna, riga.unita, riga.casella})
            c->visible = true;
    }
    forms::Control& casellaTotale = scheda.control("lblqtAggregatoTot");
    casellaTotale.caption = std::to_string(totale);
    casellaTotale.visible = true;
    scheda.control("lbldeQtAgg").visible = true;
    return totale;
}

}  // namespace questions
