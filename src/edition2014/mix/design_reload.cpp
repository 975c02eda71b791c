#include "edition2014/mix/design_reload.h"

#include "edition2014/mix/design_row.h"
#include "platform/basic/text.h"
#include "rules/rounding.h"
#include "shell/design_loading.h"

namespace edition2014 {

namespace {

using basic::Integer;

std::string testo(const db::Recordset& r, const char* name) { return r.field(name).toText(); }

}  // namespace

void leggiRigaMix(const db::Recordset& r, shell::DesignState& s) {
    // The current edition's reading, then what this edition's row holds
    // otherwise.
    const Integer tipoVagli = s.TipoVagli;
    shell::leggiRigaMix(r, s);
    s.TipoVagli = tipoVagli;
    s.Impermeabile = testo(r, "impermeabilita") == "impermeabile secondo norma UNI EN 12390-8";
    if (basic::trim(testo(r, "classeConsistenza")) == "SCC") s.slumpGet = 6;
    // The row keeps rckFinale less intM(kDelta) for either specimen: adding
    // the same margin back gives the saved strength again.
    s.rckFinale =
        basic::toInteger(basic::roundHalfEven(basic::valComma(testo(r, "rckFinale"))) + rules::intM(s.kDelta));
    if (r.field("rcmv18").toDouble() > 0 && s.rckFinale != 0) {
        auto percentuale = [&](const char* name) { return rules::intM(r.field(name).toDouble() / s.rckFinale * 100); };
        s.modRck18h = percentuale("rcmv18");
        s.modRck1gg = percentuale("rcmv1");
        s.modRck3gg = percentuale("rcmv3");
        s.modRck7gg = percentuale("rcmv7");
        s.modRck28gg = percentuale("rcmv28");
    }
    s.valRiduzioneAerante = s.additivoAerante ? 15 : 0;
}

void caricaDati(const std::string& name) { shell::caricaDatiCon(name, leggiRigaMix, scriviRigaMix); }

}  // namespace edition2014
