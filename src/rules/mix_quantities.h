#pragma once
// The quantities of one cubic metre of concrete from the present answers:
// water, air, binder (cement and addition together) and aggregates.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// The density of cement in kg/l: the litres a kg of binder fills in a cubic
// metre of concrete.
inline constexpr double kMassaVolumicaCemento = 3.1;

// varANatFrant, the litres of water per cubic metre the aggregate type adds
// to the table's: rounded natural aggregate needs less, crushed more.
inline constexpr basic::Integer kAcquaNaturale = -10;
inline constexpr basic::Integer kAcquaFrantumato = 10;

// How the binder of a mineral addition divides into cement and addition:
// the cement's share, the addition taking the rest.
struct RipartoLegante {
    double cemento = 1;  // share of cement in the binder
    std::string codice;  // "CV", "FS", or "" without addition
};
RipartoLegante ripartoLegante(basic::Integer CenereOFumo);

// The binder of qtCemento kg split as the summary panel and the sheets show
// it: the cement share cut to whole kg, and the addition the rest, so that
// the two add up to the binder; without an addition the whole binder is
// cement and the addition 0.
struct MasseLegante {
    double cemento = 0;
    double aggiunta = 0;
    std::string codice;  // "CV", "FS", or ""
};
MasseLegante masseLegante(double qtCemento, basic::Integer CenereOFumo);

// The dry mass of an aggregate from its saturated surface-dry mass ssa,
// which holds its absorption (% of the dry mass): round(ssa × 100 / (100 +
// absorption)), halves to even. One dry mass whatever the moisture the
// aggregate is weighed at.
double massaSecca(double ssa, double assorbimento);

// The air of a cubic metre: the tables and the saved row give it in % of
// the volume, the design keeps it in litres (ariaIntIng), 10 l to the %,
// to the nearest litre with halves to even.
basic::Integer ariaInLitri(double percento);
double ariaInPercento(basic::Integer litri);

// The litres of aggregate in one cubic metre: what the binder, the water
// and the air (litres) leave of 1000 l.
basic::Integer volumeAggregato(basic::Integer qtCemento, basic::Integer qtAcqua, basic::Integer aria);

// The water column of acquaSlumpDmax for a slump at mixing in whole cm:
// slump1 up to 4, slump2 to 9, slump3 to 15, slump4 to 20, slump5 above.
const char* colonnaAcqua(basic::Integer slump);

// Slump at mixing: the slump at placing plus the transport loss that the
// retarder leaves, cut to a whole number. One rule for both editions, on
// the panel and in the final mix alike.
basic::Integer slumpMiscelazione(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                 basic::Integer valRidPRitardante);

// The slump the ideal water is read for: without a retarder the whole
// transport loss is added to the slump at placing; with one, the slump at
// mixing.
basic::Integer slumpAcquaIdeale(const session::DesignState& s);

// The mixing water: the ideal water less the water reducer's share, 5 %
// more with silica fume. Worked in wide arithmetic: only the result is
// 16-bit.
basic::Integer acquaConRiduttore(double acquaIdeale, basic::Integer valAdditivo, basic::Integer CenereOFumo);

// The governing ratio the water is divided by for the binder; one of 0 or
// below is an error rather than a divisor.
double rapportoRiferimento(double ACRiferimento);

// The water row of the smallest tabulated Dmax at or above dMax; chiave
// then names the row found, for the messages of the numbers read from it.
// A size above the table is missing data.
db::Recordset rigaAcquaPerDmax(const TabelleRiferimento& tabelle, double dMax, Chiave& chiave);
// The water row whose Dmax is dMax exactly; a size without a row is
// missing data naming it.
db::Recordset rigaAcquaDiDmax(const TabelleRiferimento& tabelle, double dMax, Chiave& chiave);

// The quantities of one cubic metre.
struct Quantita {
    basic::Integer qtAcqua = 0;
    basic::Integer ariaIntIng = 0;
    basic::Integer qtCemento = 0;  // the binder, cement and addition together
    basic::Integer qtLitAggregato = 0;
    basic::Integer qtAggregato = 0;
};

// How an edition reads the water of the quantities: from the row of the
// smallest tabulated Dmax at or above the design's, or of the design's Dmax
// exactly, at the slump at mixing.
enum class RigaAcqua { dmaxAlmeno, dmaxEsatto };
// This edition's, on the panel and in the final mix alike.
inline constexpr RigaAcqua kRigaAcqua = RigaAcqua::dmaxAlmeno;

// The quantities at the ratio ac, from the table acquaSlumpDmax, the water
// read the edition's way.
Quantita ricalcolaSfondoACA(const TabelleRiferimento& tabelle, const session::DesignState& stato, double ac,
                            RigaAcqua rigaAcqua);

}  // namespace rules
