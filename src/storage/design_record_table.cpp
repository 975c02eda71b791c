// The current edition's design record: 69 columns, each on one line with
// its field and its conversion. A conversion named here is defined above
// the table; a column without one stores its field as it stands. What
// several columns give together is read back by RigaMix::ricava
// (design_record_reading.cpp).

#include "grading/sieve_series.h"
#include "platform/basic/text.h"
#include "rules/admixture_products.h"
#include "rules/certified_figures.h"
#include "rules/consistency_classes.h"
#include "rules/exposure_limits.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "session/air_entrainment.h"
#include "storage/design_record.h"

namespace storage {

namespace {

using basic::Integer;
using basic::numberText;
using basic::toInteger;
using S = session::DesignState;

const std::string kBlank = " ";

// The figures a saved row holds, with the values a design can give them:
// a reloaded row holding any other (NULL, a text that is no number, an
// infinity, a figure out of these) is refused naming the design and the
// column. Every finished design has water, binder, aggregates, a ratio and
// its strengths; 0 stands for none only in the figures of a requirement it
// may not have (steam curing, flexure, formwork removal) and of what the
// tables give.
constexpr double kInteroMassimo = 32767;  // the capacity of an Integer field
const ValoriAmmessi kResistenzaRichiesta{"la resistenza caratteristica richiesta", 1, kResistenzaMassima, "N/mm²"};
// Control A: 3,5 or 2,8; control B: 1,4 times a deviation of 2 to 10.
const ValoriAmmessi kMargine{"il margine del controllo di accettazione", 0, 14, "N/mm²"};
const ValoriAmmessi kFlessioneRichiesta{"la resistenza a flessione richiesta", 1, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kTrazioneRichiesta{"la resistenza a trazione richiesta", 1, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kClasseConsistenza{"la classe di consistenza", 1, rules::kClasseAutocompattante, ""};
const ValoriAmmessi kDiametroMassimo{"il diametro massimo dell'aggregato", 0, 160, "mm", true};
// The bounds of the density question.
const ValoriAmmessi kMassaVolumica{"la massa volumica media degli aggregati", 2.4, 4.5, "kg/l"};
// A cubic metre: of water, of cement at 3,1 kg/l, of the densest aggregate.
const ValoriAmmessi kAcqua{"l'acqua", 1, 1000, "l/m³"};
const ValoriAmmessi kLegante{"la massa del legante", 1, 3100, "kg/m³"};
const ValoriAmmessi kAggregati{"la massa degli aggregati", 1, 4500, "kg/m³"};
// 2 is the ratio of no limit.
const ValoriAmmessi kRapporto{"il rapporto acqua/cemento", 0, 2, "", true};
// The slump at casting (60 cm of slump flow at most) with the loss in transport.
const ValoriAmmessi kSlumpMiscela{"l'abbassamento al cono al confezionamento", 1, 100, "cm"};
const ValoriAmmessi kFlessione{"la resistenza a flessione", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kTrazione{"la resistenza a trazione", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kResistenza1{"la resistenza media a 1 giorno", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kResistenza3{"la resistenza media a 3 giorni", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kResistenza7{"la resistenza media a 7 giorni", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kResistenza28{"la resistenza media a 28 giorni", 1, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kRiduzioneAcqua{"la riduzione d'acqua del fluidificante", 0, 100, "%"};
const ValoriAmmessi kAria{"l'aria inglobata o intrappolata", 0, 100, "%"};
const ValoriAmmessi kDoseRitardanteAmmessa{"la dose del ritardante", 0, 100, "%"};
const ValoriAmmessi kRitiro{"il ritiro standard", 0, kInteroMassimo, "µm/m"};
const ValoriAmmessi kRiscaldamento{"l'innalzamento massimo di temperatura", 0, kInteroMassimo, "°C"};
const ValoriAmmessi kSviluppo{"lo sviluppo della resistenza nella fascia di temperatura", 0, kInteroMassimo, "%"};
const ValoriAmmessi kResistenzaDisarmo{"la resistenza richiesta al disarmo", 0, kResistenzaMassima, "N/mm²"};
const ValoriAmmessi kAggiunta{"l'aggiunta minerale", 0, 4, ""};
const ValoriAmmessi kSerieSetacci{"la serie di setacci", 1, 2, ""};
ValoriAmmessi vapore(const char* descrizione) { return {descrizione, 0, kResistenzaMassima, "N/mm²"}; }

// Numbers kept in text columns are written, and read back, in the user's
// notation.
const Conversione<double, std::string> numeroNelTesto{
    [](const double& v, const Scrittura&) { return numberText(v); },
    [](double& c, const Lettura& l) { c = l.numero(); },
};

// A strength that is not required is stored as "non richiesta".
const Conversione<double, std::string> richiesta{
    [](const double& v, const Scrittura&) { return v != 0 ? numberText(v) : "non richiesta"; },
    [](double& c, const Lettura& l) { c = l.testo() == "non richiesta" ? 0 : l.numero(); },
};

// The cement type followed by its class; it comes back whole into the
// type (the class is emptied with the other fields the row merges).
const Conversione<std::string, std::string> cementoEClasse{
    [](const std::string& v, const Scrittura& s) { return v + kBlank + s.stato.codCemento; },
    comeSta<std::string, std::string>().leggi,
};

// The aggressive agents are kept as their texts; their numbers come back
// from them.
const Conversione<std::string, std::string> agenti{
    [](const std::string& v, const Scrittura&) { return rules::descriviAgentiAggressivi(v, "\r"); },
    [](std::string& c, const Lettura& l) {
        if (auto codes = rules::agentiDaTesti(l.testo())) c = *codes;
    },
};

const Conversione<bool, std::string> impermeabilita{
    [](const bool& v, const Scrittura&) { return v ? std::string(kImpermeabile) : "non richiesta"; },
    [](bool& c, const Lettura& l) { c = impermeabileDaTesto(l.testo()); },
};

// The steam-curing columns hold a blank, or 0, for a design without it.
const Conversione<std::string, std::string> testoDelVapore{
    [](const std::string& v, const Scrittura& s) { return s.stato.Vapore ? v : kBlank; },
    comeSta<std::string, std::string>().leggi,
};
const Conversione<session::Integer, long long> interoDelVapore{
    [](const session::Integer& v, const Scrittura& s) -> long long { return s.stato.Vapore ? v : 0; },
    comeSta<session::Integer, long long>().leggi,
};
// The strengths the percentages give at each age; the percentages come
// back from them over the reloaded rckFinale.
const Conversione<session::Integer, long long> resistenzaAlVapore{
    [](const session::Integer& v, const Scrittura& s) { return rules::resistenzaDellaPercentuale(v, s.stato); },
};

// "S" and the class number; the earlier edition's "SCC" reads as the
// self-compacting class.
const Conversione<session::Integer, std::string> classeS{
    [](const session::Integer& v, const Scrittura&) { return rules::kSiglaConsistenza + std::to_string(v); },
    [](session::Integer& c, const Lettura& l) {
        const std::string testo = l.testo();
        if (basic::trim(testo) == rules::kSiglaAutocompattante) c = rules::kClasseAutocompattante;
        else if (testo.starts_with(rules::kSiglaConsistenza))
            c = toInteger(l.numero(std::string_view(testo).substr(1)));
        else l.nonAmmesso();
    },
};

const Conversione<std::string, std::string> aggregatoONaturaleFrantumato{
    [](const std::string& v, const Scrittura&) { return basic::trim(v).empty() ? "Naturale/Frantumato" : v; },
    comeSta<std::string, std::string>().leggi,
};

const Conversione<double, std::string> millimetri{
    [](const double& v, const Scrittura&) { return numberText(v) + "mm"; },
    [](double& c, const Lettura& l) {
        const std::string dmax = l.testo();
        if (!dmax.ends_with("mm")) l.nonAmmesso();
        c = l.numero(std::string_view(dmax).substr(0, dmax.size() - 2));
    },
};

// The slump at mixing: the slump at placing and the loss in transport that
// the retarder leaves. The row holds the loss included (the reloaded
// design has none left).
const Conversione<session::Integer, std::string> slumpAlMescolamento{
    [](const session::Integer& v, const Scrittura& s) {
        return std::to_string(rules::slumpMiscelazione(v, s.stato.perdLavSlump, s.stato.valRidPRitardante));
    },
    [](session::Integer& c, const Lettura& l) { c = l.intero(); },
};

// The characteristic strength as a cube value, and as a cylinder value in
// fck; it comes back from the two as the row holds them, whichever
// edition saved it. The print row gives a cylinder design the cube
// strength of its class, so the summary sheet prints a class pair.
const Conversione<session::Integer, std::string> rckCubica{
    [](const session::Integer&, const Scrittura& s) { return numberText(rules::rckCubicaSalvata(s.stato)); },
    nullptr,
    [](const session::Integer&, const Scrittura& s) {
        return numberText(rules::rckCubicaStampata(s.stato, rules::kClassi));
    },
};
const Conversione<session::Integer, long long> fckCilindrica{
    [](const session::Integer&, const Scrittura& s) { return rules::fckCilindricaStampata(s.stato); },
};

// The elastic moduli, the secant one from the cube strength of the class
// as this edition's print row gives it.
const Conversione<session::Integer, long long> moduloSecante{
    [](const session::Integer&, const Scrittura& s) { return rules::moduloElasticoSecante(s.stato, rules::kClassi); },
};
const Conversione<session::Integer, long long> moduloEuro28{
    [](const session::Integer&, const Scrittura& s) { return rules::moduloElastico28(s.stato); },
};

// A flag stored as a text padded with blanks, or a blank; read back by the
// text without its blanks.
const Conversione<bool, std::string> aerante{
    [](const bool& v, const Scrittura&) { return v ? " Aerante " : kBlank; },
    [](bool& c, const Lettura& l) { c = basic::trim(l.testo()) == "Aerante"; },
};
const Conversione<bool, std::string> accelerante{
    [](const bool& v, const Scrittura&) { return v ? " Additivo accelerante " : kBlank; },
    [](bool& c, const Lettura& l) { c = basic::trim(l.testo()) == "Additivo accelerante"; },
};

// An admixture code followed by a blank; it comes back with the blank.
const Conversione<std::string, std::string> conBlank{
    [](const std::string& v, const Scrittura&) { return v + kBlank; },
    comeSta<std::string, std::string>().leggi,
};
// The water reducer's dose in %, as its code carries it.
const Conversione<std::string, double> dosaggioAdditivo{
    [](const std::string& v, const Scrittura&) { return rules::doseDelCodice(v); },
};
const Conversione<session::Integer, double> interoReale{
    [](const session::Integer& v, const Scrittura&) { return static_cast<double>(v); },
    comeSta<session::Integer, double>().leggi,
};
// Litres of air per cubic metre stored as %.
const Conversione<session::Integer, double> ariaPercento{
    [](const session::Integer& v, const Scrittura&) { return rules::ariaInPercento(v); },
    [](session::Integer& c, const Lettura& l) { c = rules::ariaInLitri(l.numero()); },
};
// A retarder of blanks only is none (and has no dose).
const Conversione<std::string, std::string> ritardante{
    conBlank.scrivi,
    [](std::string& c, const Lettura& l) { c = basic::trim(l.testo()).empty() ? "" : l.testo(); },
};

// Formwork removal: its columns hold 0 or a blank without a removal age.
// The print row of a cylinder design shows the strength as a cylinder
// value. The age and the temperature come back only with a removal
// strength.
const Conversione<double, long long> rckScassero{
    [](const double&, const Scrittura& s) { return rules::rckScasseroSalvata(s.stato); },
    comeSta<double, long long>().leggi,
    [](const double&, const Scrittura& s) { return rules::rckScasseroStampata(s.stato); },
};
const Conversione<session::Integer, long long> giorniScassero{
    [](const session::Integer& v, const Scrittura&) -> long long { return v >= 1 ? v : 0; },
};
const Conversione<std::string, std::string> temperaturaScassero{
    [](const std::string& v, const Scrittura& s) { return s.stato.ggScassero >= 1 ? v : kBlank; },
};

// The standard by its name. A row older than the column is under UNI EN
// 206; a name of no standard leaves the one in memory.
const Conversione<session::Integer, std::string> normaPerNome{
    [](const session::Integer& v, const Scrittura&) -> std::string {
        if (v == rules::kUni11104) return "UNI 11104";
        if (v == rules::kUniEn206) return "UNI EN 206";
        return "";
    },
    [](session::Integer& c, const Lettura& l) {
        if (l.valore.isNull()) c = rules::kUniEn206;
        else if (const session::Integer norma = tipoNormaDaTesto(basic::trim(l.testo())); norma != 0) c = norma;
    },
};
// The addition and the sieve series; rows older than their columns have no
// addition and the UNI EN series.
const Conversione<session::Integer, long long> nessunaAggiuntaSeManca{
    comeSta<session::Integer, long long>().scrivi,
    [](session::Integer& c, const Lettura& l) { c = l.valore.isNull() ? session::Integer{0} : l.intero(); },
};
const Conversione<session::Integer, long long> serieUniEnSeManca{
    comeSta<session::Integer, long long>().scrivi,
    [](session::Integer& c, const Lettura& l) { c = l.valore.isNull() ? grading::serieUNIEN : l.intero(); },
};

std::vector<ColonnaRiga> colonne() {
    return {
        intero("rckRichiesta", &S::rckSel, kResistenzaRichiesta),
        testo("tipoClasseCemento", &S::tpoCemento, cementoEClasse),
        testo("controlloTipo", &S::tpoControllo),
        testo("provini", &S::Cubici),
        testo("kDelta", &S::kDelta, numeroNelTesto, kMargine),
        testo("resistenzaFlessioneRic", &S::rckFlessioneSel, richiesta, kFlessioneRichiesta),
        testo("resistenzaTrazioneRic", &S::rckTrazioneSel, richiesta, kTrazioneRichiesta),
        testo("classeEsposizione", &S::classeEsposizione),
        testo("codCompostiScelti", &S::CodCompAgg, agenti),
        testo("impermeabilita", &S::Impermeabile, impermeabilita),
        testo("prestagionatura", &S::deVaporePres, testoDelVapore),
        testo("velocitaRiscaldamento", &S::deVaporeVelo, testoDelVapore),
        testo("temperaturaRegime", &S::deVaporeTemp, testoDelVapore),
        intero("rcmv18sel", &S::rck18hSel, interoDelVapore, vapore("la resistenza richiesta a 18 ore")),
        intero("rcmv1sel", &S::rck1ggSel, interoDelVapore, vapore("la resistenza richiesta a 1 giorno")),
        intero("rcmv3sel", &S::rck3ggSel, interoDelVapore, vapore("la resistenza richiesta a 3 giorni")),
        intero("rcmv7sel", &S::rck7ggSel, interoDelVapore, vapore("la resistenza richiesta a 7 giorni")),
        intero("rcmv28sel", &S::rck28ggSel, interoDelVapore, vapore("la resistenza richiesta a 28 giorni")),
        testo("classeConsistenza", &S::slumpGet, classeS, kClasseConsistenza),
        testo("tempoTrasporto", &S::timeSlump),
        testo("temperaturaTrasporto", &S::deTempSlump),
        testo("tipoAggregati", &S::Aggregato, aggregatoONaturaleFrantumato),
        testo("dmax", &S::dMax, millimetri, kDiametroMassimo),
        testo("massaVolumica", &S::mvAggregato, numeroNelTesto, kMassaVolumica),
        intero("acqua", &S::qtAcqua, kAcqua),
        intero("cemento", &S::qtCemento, kLegante),
        testo("rapportoAC", &S::ACRiferimento, numeroNelTesto, kRapporto),
        intero("aggregati", &S::qtAggregato, kAggregati),
        testo("classeConsistenzaMiscela", &S::slumpCent, slumpAlMescolamento, kSlumpMiscela),
        reale("resistenzaFlessione", &S::rckFlessioneFinale, kFlessione),
        reale("resistenzaTrazione", &S::rckTrazioneFinale, kTrazione),
        testo("NOMEMIX", &S::nomeFile),
        testo("rckFinale", &S::rckFinale, rckCubica),
        intero("rcmv18", &S::modRck18h, resistenzaAlVapore),
        intero("rcmv1", &S::modRck1gg, resistenzaAlVapore),
        intero("rcmv3", &S::modRck3gg, resistenzaAlVapore),
        intero("rcmv7", &S::modRck7gg, resistenzaAlVapore),
        intero("rcmv28", &S::modRck28gg, resistenzaAlVapore),
        intero("rck1", &S::rck1, kResistenza1),
        intero("rck3", &S::rck3, kResistenza3),
        intero("rck7", &S::rck7, kResistenza7),
        intero("rck28", &S::rck28, kResistenza28),
        testo("aerante", &S::additivoAerante, aerante),
        testo("fluidificanti", &S::tpoAdditivo, conBlank),
        reale("valfluidificante", &S::tpoAdditivo, dosaggioAdditivo),
        reale("valRidfluidificante", &S::valAdditivo, interoReale, kRiduzioneAcqua),
        testo("accelerante", &S::additivoScassero, accelerante),
        reale("aria", &S::ariaIntIng, ariaPercento, kAria),
        testo("ritardante", &S::ritardante, ritardante),
        testo("valRitardante", &S::valRitardantePerc, numeroNelTesto, kDoseRitardanteAmmessa),
        intero("ModuloElasticoSec", &S::rckFinale, moduloSecante),
        intero("ModuloEuro28g", &S::rck28, moduloEuro28),
        intero("fck", &S::rckFinale, fckCilindrica),
        intero("ritiroStandard", &S::ritiroStandard, kRitiro),
        intero("maxRiscaldamento", &S::maxRiscaldamento, kRiscaldamento),
        intero("modTemp1gg5", &S::modTemp1gg5, kSviluppo),
        intero("modTemp3gg5", &S::modTemp3gg5, kSviluppo),
        intero("modTemp7gg5", &S::modTemp7gg5, kSviluppo),
        intero("modTemp28gg5", &S::modTemp28gg5, kSviluppo),
        intero("modTemp1gg35", &S::modTemp1gg35, kSviluppo),
        intero("modTemp3gg35", &S::modTemp3gg35, kSviluppo),
        intero("modTemp7gg35", &S::modTemp7gg35, kSviluppo),
        intero("modTemp28gg35", &S::modTemp28gg35, kSviluppo),
        intero("rckScassero", &S::rckScassero, rckScassero, kResistenzaDisarmo),
        intero("giorniScassero", &S::ggScassero, giorniScassero),
        testo("temperaturaScassero", &S::tempScassero, temperaturaScassero),
        testo("tipoNorma", &S::TipoNorma, normaPerNome),
        intero("tipoCenere", &S::CenereOFumo, nessunaAggiuntaSeManca, kAggiunta),
        intero("tipovaglio", &S::TipoVagli, serieUniEnSeManca, kSerieSetacci),
    };
}

}  // namespace

const RigaMix& rigaMix() {
    static const RigaMix riga(colonne(), session::kRiduzioneAerante);
    return riga;
}

bool impermeabileDaTesto(std::string_view testo) { return testo == kImpermeabile || testo == kImpermeabile2014; }

session::Integer tipoNormaDaTesto(std::string_view testo) {
    if (testo == "UNI 11104") return rules::kUni11104;
    if (testo == "UNI EN 206") return rules::kUniEn206;
    return 0;
}

}  // namespace storage
