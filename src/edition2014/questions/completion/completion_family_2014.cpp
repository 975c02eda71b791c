#include "edition2014/questions/completion/completion_family_2014.h"

#include <array>

#include "edition2014/archive/sieve_series_2014.h"
#include "edition2014/mix/aggregate_codes.h"
#include "edition2014/mix/design_row.h"
#include "questions/completion/completion_answers.h"
#include "questions/completion/save_answers.h"
#include "questions/completion/sheet_steps.h"
#include "sheets/report_windows.h"
#include "wizard/dispatch_table.h"

namespace edition2014 {

namespace {

// The batch sheet, its title for moist aggregates with one blank before "del".
void risposta29() { questions::compilaDosaggi(archivio2014, "Composizione con aggregati tal-quali del Mix "); }

constexpr std::array codici{
    wizard::Codice{"22", [] { questions::caso_22(rigaMix2014()); }},
    wizard::Codice{"23", [] { questions::caso_23(rigaMix2014()); }},
    wizard::Codice{"27", caso_27},
    wizard::Codice{"28", [] { questions::caso_28(archivio2014); }, false},
    wizard::Codice{"29", risposta29, false},
};

}  // namespace

void registraFamigliaCompletamento2014() {
    wizard::sovrapponiCodici(codici);
    // An unsaved design shows a chart stored as "momentaneo" too.
    sheets::dopoChiusura(sheets::Foglio::Riepilogo, [] { questions::dopoRiepilogo(true); });
}

}  // namespace edition2014
