/*
 * Turns a finished design state into the 69 values of one design row and writes them into MIXFILE
 * or stampa. kColonne fixes the column order, and valoriRigaMix pushes one value per name in that
 * same order. scriviRigaMix pairs the joined names with one ? mark each and binds the values by
 * position, so the two lists must stay in step. Table names are matched against the two allowed
 * tables before they are put into SQL, and svuotaTabella refuses any table but stampa.
 */
#include "shell/design_record.h"

#include <cmath>

#include "platform/basic/text.h"
#include "rules/exposure_limits.h"
#include "rules/rounding.h"

namespace shell {

namespace {

using basic::numberText;
using basic::toInteger;
using rules::intM;
using rules::tronca;

// This order is the binding order, so adding, removing or moving a name needs the matching push in
// valoriRigaMix. The array's size makes more than kColonneRigaMix names fail to compile.
constexpr std::array<std::string_view, kColonneRigaMix> kColonne{"rckRichiesta",
                                                                 "tipoClasseCemento",
                                                                 "controlloTipo",
                                                                 "provini",
                                                                 "kDelta",
                                                                 "resistenzaFlessioneRic",
                                                                 "resistenzaTrazioneRic",
                                                                 "classeEsposizione",
                                                                 "codCompostiScelti",
                                                                 "impermeabilita",
                                                                 "prestagionatura",
                                                                 "velocitaRiscaldamento",
                                                                 "temperaturaRegime",
                                                                 "rcmv18sel",
                                                                 "rcmv1sel",
                                                                 "rcmv3sel",
                                                                 "rcmv7sel",
                                                                 "rcmv28sel",
                                                                 "classeConsistenza",
                                                                 "tempoTrasporto",
                                                                 "temperaturaTrasporto",
                                                                 "tipoAggregati",
                                                                 "dmax",
                                                                 "massaVolumica",
                                                                 "acqua",
                                                                 "cemento",
                                                                 "rapportoAC",
                                                                 "aggregati",
                                                                 "classeConsistenzaMiscela",
                                                                 "resistenzaFlessione",
                                                                 "resistenzaTrazione",
                                                                 "NOMEMIX",
                                                                 "rckFinale",
                                                                 "rcmv18",
                                                                 "rcmv1",
                                                                 "rcmv3",
                                                                 "rcmv7",
                                                                 "rcmv28",
                                                                 "rck1",
                                                                 "rck3",
                                                                 "rck7",
                                                                 "rck28",
                                                                 "aerante",
                                                                 "fluidificanti",
                                                                 "valfluidificante",
                                                                 "valRidfluidificante",
                                                                 "accelerante",
                                                                 "aria",
                                                                 "ritardante",
                                                                 "valRitardante",
                                                                 "ModuloElasticoSec",
                                                                 "ModuloEuro28g",
                                                                 "fck",
                                                                 "ritiroStandard",
                                                                 "maxRiscaldamento",
                                                                 "modTemp1gg5",
                                                                 "modTemp3gg5",
                                                                 "modTemp7gg5",
                                                                 "modTemp28gg5",
                                                                 "modTemp1gg35",
                                                                 "modTemp3gg35",
                                                                 "modTemp7gg35",
                                                                 "modTemp28gg35",
                                                                 "rckScassero",
                                                                 "giorniScassero",
                                                                 "temperaturaScassero",
                                                                 "tipoNorma",
                                                                 "tipoCenere",
                                                                 "tipovaglio"};

// The single space written for a column with nothing to show; it is also appended after the
// additive and retarder names.
const std::string kBlank = " ";

bool isStampa(std::string_view table) { return basic::upper(table) == "STAMPA"; }

// The only tables the row goes into; the name is not a value and cannot be
// bound, so it is checked instead.
std::string tabellaRigaMix(std::string_view table) {
    // Names match in any letter case and map to the spelling used in the SQL. Any other name
    // throws before any SQL is built.
    if (basic::upper(table) == "MIXFILE") return "MIXFILE";
    if (isStampa(table)) return "stampa";
    throw basic::RuntimeError("Tabella non prevista per la riga del Mix: " + std::string(table));
}

// The cast drops the fraction toward zero: 12.9 becomes 12 and −12.9 becomes −12.
db::Value whole(double value) { return db::Value(static_cast<long long>(value)); }

// Zero means the strength was not asked for: 4.5 is written as its text, 0 as "non richiesta".
std::string richiestaOppureNo(double value) { return value != 0 ? numberText(value) : "non richiesta"; }

// The root of a negative number has no value; the strengths of a finished
// design never are negative.
double radice(double value, double grado) {
    // Throws instead of giving NaN, so a negative strength stops the row before anything is
    // executed. Any grado other than 2 takes the cube root.
    if (value < 0) throw basic::RuntimeError("Chiamata di routine o argomento non validi");
    return grado == 2 ? std::sqrt(value) : std::cbrt(value);
}

double dosaggioAdditivo(const std::string& additivo) {
    // The dose is read from the third character on; a text shorter than three characters gives 0.
    return additivo.size() < 3 ? 0 : basic::val(std::string_view(additivo).substr(2));
}

// The inverse of tipoNormaDaTesto. Any other number writes an empty text, which tipoNormaDaTesto
// reads back as 0.
std::string norma(basic::Integer tipo) {
    if (tipo == rules::kUni11104) return "UNI 11104";
    if (tipo == rules::kUniEn206) return "UNI EN 206";
    return "";
}

}  // namespace

basic::Integer tipoNormaDaTesto(std::string_view testo) {
    if (testo == "UNI 11104") return rules::kUni11104;
    if (testo == "UNI EN 206") return rules::kUniEn206;
    return 0;
}

const std::array<std::string_view, kColonneRigaMix>& colonneRigaMix() { return kColonne; }

db::Params valoriRigaMix(const DesignState& s, std::string_view table, const std::string& name) {
    // The net strength is taken as a cylinder value for cylinder designs and as a cube value
    // otherwise, and the other one is converted from it. A cube net of 30 gives 30 × 0.8 + 0.5 =
    // 24.5 for tronca. A cylinder net of 25 gives 25 / 0.8 + 0.5 = 31.75 for tronca.
    const bool cilindrici = provini(s) == Provini::cilindri;
    // A stripping age under one day means no stripping data: its three columns get 0, 0 and a
    // blank.
    const bool scassero = s.ggScassero >= 1;
    // 16-bit differences, as the strengths are Integers.
    const basic::Integer netta = toInteger(static_cast<long long>(s.rckFinale) - intM(s.kDelta));
    const double cubica = cilindrici ? toInteger(tronca(netta / 0.8 + 0.5)) : netta;
    const double cilindrica = cilindrici ? netta : tronca(netta * 0.8 + 0.5);
    const basic::Integer netta28 = toInteger(static_cast<long long>(s.rck28) - intM(s.kDelta));
    // The slump loss is cut by the retarder's reduction percent, then the slump is added. With
    // perdLavSlump 40, valRidPRitardante 25 and slumpCent 100: 40 / 100 × 75 = 30, so 130 is
    // written.
    const double slumpMiscela = tronca(s.perdLavSlump / 100.0 * toInteger(100LL - s.valRidPRitardante)) + s.slumpCent;
    auto vapore = [&](basic::Integer value) { return db::Value(s.Vapore ? value : 0); };
    // Without steam curing every steam column is 0. The predicted ones are rckFinale times the
    // percent, e.g. 40 / 100 × 60 = 24.
    auto vaporePrevista = [&](basic::Integer percent) {
        return s.Vapore ? whole(tronca(s.rckFinale / 100.0 * percent)) : db::Value(0);
    };
    // Only the printed row of a cylinder design scales the stripping strength by 0.8, so 20 prints
    // as 16. MIXFILE keeps 20.
    const double fattoreScassero = isStampa(table) && cilindrici ? 0.8 : 1;

    db::Params v;
    v.reserve(kColonneRigaMix);
    v.emplace_back(s.rckSel);
    v.emplace_back(s.tpoCemento + kBlank + s.codCemento);
    v.emplace_back(s.tpoControllo);
    v.emplace_back(s.Cubici);
    v.emplace_back(numberText(s.kDelta));
    v.emplace_back(richiestaOppureNo(s.rckFlessioneSel));
    v.emplace_back(richiestaOppureNo(s.rckTrazioneSel));
    v.emplace_back(s.classeEsposizione);
    v.emplace_back(rules::descriviAgentiAggressivi(s.CodCompAgg, "\r"));
    v.emplace_back(s.Impermeabile ? "secondo norma UNI EN 12390-8" : "non richiesta");
    v.emplace_back(s.Vapore ? s.deVaporePres : kBlank);
    v.emplace_back(s.Vapore ? s.deVaporeVelo : kBlank);
    v.emplace_back(s.Vapore ? s.deVaporeTemp : kBlank);
    v.push_back(vapore(s.rck18hSel));
    v.push_back(vapore(s.rck1ggSel));
    v.push_back(vapore(s.rck3ggSel));
    v.push_back(vapore(s.rck7ggSel));
    v.push_back(vapore(s.rck28ggSel));
    // The consistency class is written as S followed by the number: slumpGet 4 gives "S4".
    v.emplace_back(std::string("S").append(std::to_string(s.slumpGet)));
    v.emplace_back(s.timeSlump);
    v.emplace_back(s.deTempSlump);
    // A blank or all-space aggregate type is written as the natural/crushed default text.
    v.emplace_back(basic::trim(s.Aggregato).empty() ? "Naturale/Frantumato" : s.Aggregato);
    v.emplace_back(numberText(s.dMax) + "mm");
    v.emplace_back(numberText(s.mvAggregato));
    v.emplace_back(s.qtAcqua);
    v.emplace_back(s.qtCemento);
    v.emplace_back(numberText(s.ACRiferimento));
    v.emplace_back(s.qtAggregato);
    v.emplace_back(numberText(slumpMiscela));
    v.emplace_back(s.rckFlessioneFinale);
    v.emplace_back(s.rckTrazioneFinale);
    v.emplace_back(name);
    // The rckFinale column takes the cube value whichever specimen type the design uses.
    v.emplace_back(numberText(cubica));
    v.push_back(vaporePrevista(s.modRck18h));
    v.push_back(vaporePrevista(s.modRck1gg));
    v.push_back(vaporePrevista(s.modRck3gg));
    v.push_back(vaporePrevista(s.modRck7gg));
    v.push_back(vaporePrevista(s.modRck28gg));
    v.emplace_back(s.rck1);
    v.emplace_back(s.rck3);
    v.emplace_back(s.rck7);
    v.emplace_back(s.rck28);
    v.emplace_back(s.additivoAerante ? " Aerante " : kBlank);
    v.emplace_back(s.tpoAdditivo + kBlank);
    v.emplace_back(dosaggioAdditivo(s.tpoAdditivo));
    v.emplace_back(static_cast<double>(s.valAdditivo));
    v.emplace_back(s.additivoScassero ? " Additivo accelerante " : kBlank);
    v.emplace_back(s.ariaIntIng / 10.0);
    v.emplace_back(s.ritardante + kBlank);
    v.emplace_back(numberText(s.valRitardantePerc));
    // The modulus comes from the square root of the net strength. A net of 30 gives √30 × 5700 ≈
    // 31220.1; divided by 100 that is 312.2, which passes through tronca before being multiplied
    // back by 100.
    v.push_back(whole(tronca(radice(tronca(s.rckFinale - s.kDelta), 2) * 5700 / 100) * 100));
    // The second modulus uses the cube root of 0.8 times the net 28-day strength plus 8. A net of
    // 30 gives ∛32 × 9.5 × 10 ≈ 301.6, which passes through tronca and is then multiplied by 100.
    v.push_back(whole(tronca(radice(netta28 * 0.8 + 8, 3) * 9.5 * 10) * 100));
    v.push_back(whole(cilindrica));
    v.emplace_back(s.ritiroStandard);
    v.emplace_back(s.maxRiscaldamento);
    // The eight temperature factors go in the same order as their columns, modTemp1gg5 through
    // modTemp28gg35.
    for (basic::Integer t : {s.modTemp1gg5, s.modTemp3gg5, s.modTemp7gg5, s.modTemp28gg5, s.modTemp1gg35,
                             s.modTemp3gg35, s.modTemp7gg35, s.modTemp28gg35})
        v.emplace_back(t);
    // The stripping strength is made whole only after fattoreScassero is applied.
    v.push_back(scassero ? whole(tronca(fattoreScassero * s.rckScassero)) : db::Value(0));
    v.emplace_back(scassero ? s.ggScassero : 0);
    v.emplace_back(scassero ? s.tempScassero : kBlank);
    v.emplace_back(norma(s.TipoNorma));
    v.emplace_back(s.CenereOFumo);
    v.emplace_back(s.TipoVagli);
    return v;
}

void scriviRigaMix(db::Connection& connection, const DesignState& state, const std::string& table,
                   const std::string& name) {
    std::string columns;
    std::string marks;
    // Builds "a,b,c" and "?,?,?" together, with a comma before every name except the first.
    for (std::string_view column : kColonne) {
        if (!columns.empty()) {
            columns += ",";
            marks += ",";
        }
        columns += column;
        marks += "?";
    }
    const db::Params values = valoriRigaMix(state, table, name);
    // Only the table name goes into the text, and only after tabellaRigaMix has mapped it to one
    // of two fixed names. Every value goes through a bound mark.
    connection.execute("INSERT INTO " + tabellaRigaMix(table) + " (" + columns + ") VALUES (" + marks + ")", values);
}

void svuotaTabella(db::Connection& connection, const std::string& table) {
    // Only the print row is emptied; the saved designs must never go this way.
    if (!isStampa(table)) throw basic::RuntimeError("Tabella non prevista per lo svuotamento: " + table);
    // Rows whose NOMEMIX is empty or NULL stay, since NULL <> '' is not true.
    connection.execute("DELETE FROM stampa WHERE NOMEMIX <> '' ");
}

}  // namespace shell
