// What several columns of a saved row give together. Each column has
// already been read into its own field; what depends on more than one
// column is worked out here, in one step, so that the result does not
// depend on the order the columns were read in.

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "rules/certified_figures.h"
#include "storage/design_record.h"

namespace storage {

namespace {

using S = session::DesignState;

// Only the current edition writes the sieve series, into every row it
// saves; the earlier edition's rows have none.
bool scrittaDallEdizioneCorrente(const db::Recordset& row) {
    return row.hasField("tipovaglio") && !row.field("tipovaglio").isNull();
}

// A figure that several columns give together, checked as a column is.
double numeroDi(const db::Recordset& row, const char* colonna, const ValoriAmmessi& ammessi) {
    return Lettura{row.field(colonna), colonna, &ammessi}.numero();
}

ValoriAmmessi resistenza(const char* descrizione, double minimo) {
    return {descrizione, minimo, kResistenzaMassima, "N/mm²"};
}

// The characteristic strength a saved row holds, whichever edition saved
// it. Both keep a cube design's in rckFinale. For cylinders the current
// edition keeps it in fck (rckFinale holds its cube equivalent), the
// earlier one in rckFinale (fck holds the cylinder class that pairs with it
// as a cube class, or 0).
double resistenzaSalvata(const db::Recordset& row, const S& s) {
    if (!cilindrici(s) || !scrittaDallEdizioneCorrente(row))
        return numeroDi(row, "rckFinale", resistenza("la resistenza caratteristica", 1));
    return numeroDi(row, "fck", resistenza("la resistenza caratteristica cilindrica", 1));
}

// The strengths of steam curing at each age, and the percentage of the
// final strength each stands for.
struct ResistenzaAlVapore {
    const char* colonna;
    const char* descrizione;
    basic::Integer S::*percentuale;
};
constexpr ResistenzaAlVapore kResistenzeAlVapore[] = {
    {"rcmv18", "la resistenza prevista a 18 ore", &S::modRck18h},
    {"rcmv1", "la resistenza prevista a 1 giorno", &S::modRck1gg},
    {"rcmv3", "la resistenza prevista a 3 giorni", &S::modRck3gg},
    {"rcmv7", "la resistenza prevista a 7 giorni", &S::modRck7gg},
    {"rcmv28", "la resistenza prevista a 28 giorni", &S::modRck28gg},
};

// The formwork-removal ages the question offers: 1, 3 and 7 days.
const ValoriAmmessi kGiorniDisarmo{"l'età al disarmo", 1, 7, "giorni"};

}  // namespace

void RigaMix::ricava(const db::Recordset& row, session::DesignState& s) const {
    // The row holds the cement's type and class as one text, in the type,
    // and the slump at mixing with the loss in transport included: printed
    // again, the slump must not grow.
    s.codCemento.clear();
    s.perdLavSlump = 0;

    s.rckFinale = rules::rckFinaleDaCertificata(resistenzaSalvata(row, s), s);

    // A pre-curing text of more than blanks makes the design steam cured,
    // and so does a strength at 18 hours; the percentages then come back
    // from the stored strengths over the reloaded rckFinale.
    s.Vapore = !basic::trim(s.deVaporePres).empty();
    const ResistenzaAlVapore& a18ore = kResistenzeAlVapore[0];
    if (numeroDi(row, a18ore.colonna, resistenza(a18ore.descrizione, 0)) > 0) {
        s.Vapore = true;
        for (const ResistenzaAlVapore& r : kResistenzeAlVapore)
            s.*r.percentuale = rules::percentualeDellaFinale(numeroDi(row, r.colonna, resistenza(r.descrizione, 0)), s);
    }

    s.valRiduzioneAerante = s.additivoAerante ? riduzioneAerante_ : 0;
    if (basic::trim(s.ritardante).empty()) s.valRitardantePerc = 0;

    // Without a removal strength there is no removal requirement, whatever
    // the age and the temperature hold.
    s.Scassero = s.rckScassero != 0;
    if (s.Scassero) {
        s.ggScassero = basic::toInteger(numeroDi(row, "giorniScassero", kGiorniDisarmo));
        s.tempScassero = row.field("temperaturaScassero").toText();
    } else {
        s.rckScassero = 0;
        s.ggScassero = 0;
        s.tempScassero.clear();
    }
}

}  // namespace storage
