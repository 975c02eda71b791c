#include "shell/design_loading.h"

#include <optional>

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "rules/exposure_limits.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "rules/summary_panel.h"
#include "shell/connection.h"
#include "shell/design_record.h"

namespace shell {

namespace {

using basic::Integer;
using rules::intM;

// Numbers kept in text columns are written in the user's notation.
double numeroNelTesto(const std::string& text) { return basic::valComma(text); }

std::string testo(const db::Recordset& r, const char* name) { return r.field(name).toText(); }
double reale(const db::Recordset& r, const char* name) { return r.field(name).toDouble(); }
Integer intero(const db::Recordset& r, const char* name) { return basic::toInteger(r.field(name).toDouble()); }

double richiesta(const std::string& text) { return text == "non richiesta" ? 0 : numeroNelTesto(text); }

// The agent numbers ("n;" items) whose texts the row lists one per line;
// nothing when a line names no agent.
std::optional<std::string> codiciAgenti(const std::string& texts) {
    std::string codes;
    std::string rest = texts;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\r');
        const std::string line = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        bool found = false;
        for (int n = 1;; ++n) {
            const std::string item = std::to_string(n) + ";";
            const std::string name = rules::descriviAgentiAggressivi(item, "");
            if (name.empty()) break;
            if (name == line) {
                codes += item;
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return codes;
}

void mostraSulPannello(const DesignState& s) {
    rules::frmSfondo& panel = rules::sfondo();
    panel.show();
    panel.getTpoCemento(s.tpoCemento);
    panel.getQtAcqua(basic::numberText(s.qtAcqua));
    rules::mostraLegante(panel, s.qtCemento, s.CenereOFumo);
    panel.getDiametroMax(s.dMax);
    panel.getTipoAggregato(s.Aggregato);
    panel.getVolAggregato(intM(1000 - (s.qtCemento / 3.1 + s.qtAcqua + s.ariaIntIng)));
    if (s.tpoAdditivo != " ") panel.getAddFluidificante(s.tpoAdditivo);
}

}  // namespace

void leggiRigaMix(const db::Recordset& r, DesignState& s) {
    s.nomeFile = testo(r, "NOMEMIX");
    s.rckSel = intero(r, "rckRichiesta");
    s.tpoCemento = testo(r, "tipoClasseCemento");
    s.codCemento.clear();
    s.tpoControllo = testo(r, "controlloTipo");
    s.Cubici = testo(r, "provini");
    s.kDelta = numeroNelTesto(testo(r, "kDelta"));
    s.rckFlessioneSel = richiesta(testo(r, "resistenzaFlessioneRic"));
    s.rckTrazioneSel = richiesta(testo(r, "resistenzaTrazioneRic"));
    s.classeEsposizione = testo(r, "classeEsposizione");
    // The agents are kept as texts; their numbers come back from them.
    if (auto codes = codiciAgenti(testo(r, "codCompostiScelti"))) s.CodCompAgg = *codes;
    s.Impermeabile = testo(r, "impermeabilita") == "secondo norma UNI EN 12390-8";
    s.deVaporePres = testo(r, "prestagionatura");
    s.Vapore = !basic::trim(s.deVaporePres).empty();
    s.deVaporeVelo = testo(r, "velocitaRiscaldamento");
    s.deVaporeTemp = testo(r, "temperaturaRegime");
    s.rck18hSel = intero(r, "rcmv18sel");
    s.rck1ggSel = intero(r, "rcmv1sel");
    s.rck3ggSel = intero(r, "rcmv3sel");
    s.rck7ggSel = intero(r, "rcmv7sel");
    s.rck28ggSel = intero(r, "rcmv28sel");
    const std::string consistenza = testo(r, "classeConsistenza");
    s.slumpGet = basic::toInteger(basic::val(consistenza.size() > 1 ? consistenza.substr(1) : ""));
    s.timeSlump = testo(r, "tempoTrasporto");
    s.deTempSlump = testo(r, "temperaturaTrasporto");
    s.Aggregato = testo(r, "tipoAggregati");
    const std::string dmax = testo(r, "dmax");
    s.dMax = numeroNelTesto(dmax.size() > 2 ? dmax.substr(0, dmax.size() - 2) : "");
    s.mvAggregato = numeroNelTesto(testo(r, "massaVolumica"));
    s.qtAcqua = intero(r, "acqua");
    s.qtCemento = intero(r, "cemento");
    s.ACRiferimento = numeroNelTesto(testo(r, "rapportoAC"));
    s.qtAggregato = intero(r, "aggregati");
    s.slumpCent = basic::toInteger(numeroNelTesto(testo(r, "classeConsistenzaMiscela")));
    // The row holds the slump at mixing, loss included: printed again it
    // must not grow by the loss of the design that was in memory.
    s.perdLavSlump = 0;
    s.rckFlessioneFinale = reale(r, "resistenzaFlessione");
    s.rckTrazioneFinale = reale(r, "resistenzaTrazione");
    // The row keeps the characteristic strengths, rckFinale less the margin
    // intM(kDelta): the cube value, and the cylinder value in fck.
    const bool cilindrici = provini(s) == Provini::cilindri;
    const Integer margine = intM(s.kDelta);
    if (cilindrici && !r.field("fck").isNull())
        s.rckFinale = basic::toInteger(static_cast<long long>(r.field("fck").toInt64()) + margine);
    else s.rckFinale = basic::toInteger(basic::roundHalfEven(numeroNelTesto(testo(r, "rckFinale"))) + margine);
    if (reale(r, "rcmv18") > 0) {
        s.Vapore = true;
        auto percentuale = [&](const char* name) { return intM(reale(r, name) / s.rckFinale * 100); };
        s.modRck18h = percentuale("rcmv18");
        s.modRck1gg = percentuale("rcmv1");
        s.modRck3gg = percentuale("rcmv3");
        s.modRck7gg = percentuale("rcmv7");
        s.modRck28gg = percentuale("rcmv28");
    }
    s.rck1 = intero(r, "rck1");
    s.rck3 = intero(r, "rck3");
    s.rck7 = intero(r, "rck7");
    s.rck28 = intero(r, "rck28");
    s.additivoAerante = basic::trim(testo(r, "aerante")) == "Aerante";
    s.valRiduzioneAerante = s.additivoAerante ? 20 : 0;
    s.tpoAdditivo = testo(r, "fluidificanti");
    s.valAdditivo = intero(r, "valRidfluidificante");
    s.additivoScassero = basic::trim(testo(r, "accelerante")) == "Additivo accelerante";
    s.ariaIntIng = basic::toInteger(reale(r, "aria") * 10);
    if (!basic::trim(testo(r, "ritardante")).empty()) {
        s.ritardante = testo(r, "ritardante");
        s.valRitardantePerc = numeroNelTesto(testo(r, "valRitardante"));
    } else {
        s.ritardante.clear();
        s.valRitardantePerc = 0;
    }
    s.ritiroStandard = intero(r, "ritiroStandard");
    s.maxRiscaldamento = intero(r, "maxRiscaldamento");
    s.modTemp1gg5 = intero(r, "modTemp1gg5");
    s.modTemp3gg5 = intero(r, "modTemp3gg5");
    s.modTemp7gg5 = intero(r, "modTemp7gg5");
    s.modTemp28gg5 = intero(r, "modTemp28gg5");
    s.modTemp1gg35 = intero(r, "modTemp1gg35");
    s.modTemp3gg35 = intero(r, "modTemp3gg35");
    s.modTemp7gg35 = intero(r, "modTemp7gg35");
    s.modTemp28gg35 = intero(r, "modTemp28gg35");
    if (reale(r, "rckScassero") == 0) {
        s.Scassero = false;
        s.rckScassero = 0;
        s.ggScassero = 0;
        s.tempScassero.clear();
    } else {
        s.Scassero = true;
        s.rckScassero = reale(r, "rckScassero");
        s.ggScassero = intero(r, "giorniScassero");
        s.tempScassero = testo(r, "temperaturaScassero");
    }
    if (r.field("tipoNorma").isNull()) {
        s.TipoNorma = 2;
    } else {
        if (const basic::Integer norma = tipoNormaDaTesto(basic::trim(testo(r, "tipoNorma"))); norma != 0)
            s.TipoNorma = norma;
    }
    s.CenereOFumo = r.field("tipoCenere").isNull() ? 0 : intero(r, "tipoCenere");
    s.TipoVagli = r.field("tipovaglio").isNull() ? 2 : intero(r, "tipovaglio");
}

void caricaDati(const std::string& name) { caricaDatiCon(name, leggiRigaMix, scriviRigaMix); }

void caricaDatiCon(const std::string& name, LettoreRiga leggi, ScrittoreRiga scrivi) {
    const db::Recordset rec = name.empty()
                                  ? db::Recordset()
                                  : cnn1().query("SELECT * FROM MIXFILE WHERE NOMEMIX = ? order by NOMEMIX ", {name});
    if (rec.eof()) {
        forms::msgBox("Selezionare il Mix da aprire");
        return;
    }
    if (forms::Window* list = forms::app().loaded("frmElenco")) list->unload();

    // Loaded into a copy first: a value the state cannot hold leaves the
    // design in memory as it was.
    DesignState loaded = designState();
    leggi(rec, loaded);
    loaded.dettagliAggregati = true;
    designState() = loaded;
    mostraSulPannello(designState());

    stampaRiepilogo(scrivi);
}

}  // namespace shell
