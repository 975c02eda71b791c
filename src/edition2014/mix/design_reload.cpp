#include "edition2014/mix/design_reload.h"

#include "edition2014/mix/design_row.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "rules/summary_panel.h"
#include "shell/connection.h"
#include "shell/design_loading.h"
#include "shell/design_record.h"
#include "shell/report_windows.h"

namespace edition2014 {

namespace {

using basic::Integer;

std::string testo(const db::Recordset& r, const char* name) { return r.field(name).toText(); }

void mostraSulPannello(const shell::DesignState& s) {
    rules::frmSfondo& panel = rules::sfondo();
    panel.show();
    panel.getTpoCemento(s.tpoCemento);
    panel.getQtAcqua(std::to_string(s.qtAcqua));
    rules::mostraLegante(panel, s.qtCemento, s.CenereOFumo);
    panel.getDiametroMax(s.dMax);
    panel.getTipoAggregato(s.Aggregato);
    // The whole binder, not its cement share, takes up the volume.
    panel.getVolAggregato(rules::intM(1000 - (s.qtCemento / 3.1 + s.qtAcqua + s.ariaIntIng)));
    if (s.tpoAdditivo != " ") panel.getAddFluidificante(s.tpoAdditivo);
}

} // namespace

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
    s.rckFinale = basic::toInteger(basic::roundHalfEven(basic::valComma(testo(r, "rckFinale"))) +
                                   rules::intM(s.kDelta));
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

void caricaDati(const std::string& name) {
    const db::Recordset rec =
        name.empty() ? db::Recordset()
                     : shell::cnn1().query("SELECT * FROM MIXFILE WHERE NOMEMIX = ? order by NOMEMIX ", {name});
    if (rec.eof()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return;
    }
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();

    // Loaded into a copy first: a value the state cannot hold leaves the
    // design in memory as it was.
    shell::DesignState loaded = shell::designState();
    edition2014::leggiRigaMix(rec, loaded);
    loaded.dettagliAggregati = true;
    shell::designState() = loaded;
    mostraSulPannello(shell::designState());

    db::Connection& connection = shell::cnn1();
    db::Transaction transaction(connection);
    shell::svuotaTabella(connection, "stampa");
    edition2014::scriviRigaMix(connection, shell::designState(), "stampa", shell::designState().nomeFile);
    transaction.commit();
    // Committed, so the sheet's own connection reads the row at once.
    shell::mostraRiepilogo();
    shell::apriConnessioneDesign();
}

} // namespace edition2014
