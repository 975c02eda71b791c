/*
 * Fills and reads the moisture sheet frmQuery29 and converts a saturated surface-dry mass to the
 * mass on site. creaFrmUmidita fills each row with the aggregate's absorption text; testoUmidita
 * reads a row's typed moisture back while the sheet is loaded, for the batch computation.
 */
#include "questions/completion/moisture_sheet.h"

#include "platform/forms/application.h"
#include "questions/completion/design_aggregates.h"
#include "questions/completion/sheet_rows.h"
#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace questions {

namespace {
constexpr FamiglieScheda famiglieUmidita{"lblUmAggregato", "txtUmiditaMod"};
}

void creaFrmUmidita(const ArchivioEdizione& archivio) {
    session::DesignState& s = session::designState();
    s.qtAggregatoUmiditaTot = riempiScheda(
        nomeFormUmidita, famiglieUmidita,
        [](const grading::AggregatoInArchivio& aggregato, std::size_t) {
            return grading::testoAssorbimento(aggregato);
        },
        s, session::slotAggregati(), aggregatiDelProgetto(archivio, PassoAggregati::Menu));
}

std::string testoUmidita(int riga) {
    forms::Window* scheda = forms::app().loaded(nomeFormUmidita);
    if (!scheda || riga < 0 || riga >= righeScheda) return "";
    return rigaScheda(*scheda, famiglieUmidita, riga).casella->text();
}

std::optional<basic::Integer> massaTalQuale(basic::Integer m, double umidita, double assorbimento) {
    // Written as a negation so NaN is refused too; at -100 or below the divisor is zero or
    // negative.
    if (!(assorbimento > -100))
        throw basic::RuntimeError("assorbimento non valido: " + basic::numberText(assorbimento));
    // Example: m 1000, moisture 3, absorption 1 gives 1000 x 103 / 101 = 1019.8, rounded to 1020.
    const double massa = basic::roundHalfEven(m * ((umidita + 100) / (assorbimento + 100)));
    if (!(massa >= -32768 && massa <= 32767)) return std::nullopt;
    return basic::toInteger(massa);
}

}  // namespace questions
