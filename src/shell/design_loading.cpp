/*
 * Reopens a saved design by name. caricaDatiCon fetches the design's MIXFILE row on cnn1 and
 * closes the design list. It then reads the row into a copy of the design state through the
 * edition's record, puts the copy in place, shows the main quantities on the summary panel and
 * prints the summary. An empty name skips the query, so an empty name and an unknown one both end
 * at the same message with nothing changed.
 */
#include "shell/design_loading.h"

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "rules/summary_panel.h"
#include "shell/connection.h"
#include "shell/design_saving.h"

namespace shell {

namespace {

using rules::intM;

void mostraSulPannello(const DesignState& s) {
    rules::frmSfondo& panel = rules::sfondo();
    panel.show();
    panel.getTpoCemento(s.tpoCemento);
    panel.getQtAcqua(basic::numberText(s.qtAcqua));
    rules::mostraLegante(panel, s.qtCemento, s.CenereOFumo);
    panel.getDiametroMax(s.dMax);
    panel.getTipoAggregato(s.Aggregato);
    // The aggregate volume is what is left of 1000 after the cement volume (cement mass over
    // kMassaVolumicaCemento), the water and the entrained air. For example, a cement volume of 100
    // with water 180 and air 20 leaves 1000 − 300 = 700, which goes through intM.
    panel.getVolAggregato(intM(1000 - (s.qtCemento / rules::kMassaVolumicaCemento + s.qtAcqua + s.ariaIntIng)));
    // A tpoAdditivo of a single space is skipped, so the panel is given no fluidifier then.
    if (s.tpoAdditivo != " ") panel.getAddFluidificante(s.tpoAdditivo);
}

}  // namespace

void caricaDati(const std::string& name) { caricaDatiCon(name, rigaMix()); }

void caricaDatiCon(const std::string& name, const RigaMix& riga) {
    const db::Recordset rec = name.empty()
                                  ? db::Recordset()
                                  : cnn1().query("SELECT * FROM MIXFILE WHERE NOMEMIX = ? order by NOMEMIX ", {name});
    if (rec.eof()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return;
    }
    // The list closes only once the row has been found, so an empty or unknown name leaves it open
    // for another choice.
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();

    // Loaded into a copy first: a value the state cannot hold leaves the
    // design in memory as it was.
    DesignState loaded = designState();
    riga.leggi(rec, loaded);
    loaded.dettagliAggregati = true;
    designState() = loaded;
    mostraSulPannello(designState());

    stampaRiepilogo(riga);
}

}  // namespace shell
