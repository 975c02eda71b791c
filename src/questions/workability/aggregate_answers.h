#pragma once
// Answers of the aggregate and water-reducer questions: sieve series,
// maximum size, aggregate type, the water-reducing admixture and its dose.
// Each runs after the dispatcher's prologue and reads FormResponse.

#include "rules/mix_design.h"
#include "rules/mix_quantities.h"

namespace questions {

void risposta19();     // "19": sieve series, 1 ASTM or 2 UNI EN
void risposta19_1();   // "19_1": maximum aggregate size
void risposta19_x();   // "19_x": natural or crushed aggregate
void risposta20();     // "20": water reducer N, FL, SF or SA
void risposta20_SF();  // "20_SF": dose of the naphthalene or melamine superplasticiser
// "20_SA": dose of the acrylic superplasticiser; the mix worked out again
// by the edition's quantities.
void risposta20_SA(rules::RigaAcqua rigaAcqua);
// "21": the aggregate density; opens the save question and works out the
// whole mix by the edition's proportioning (rules::proporziona), shown on
// the panel as finished, with a message when its certified class falls
// short of a class asked.
void case_21(const rules::RegoleMiscela& regole);

// After the aggregate answers: the water-reducer question, unless the
// remedy against the slump loss already chose a water-reducing admixture.
void mostraDopoAggregato();

// The loss reduction a water-reducer window starts from: the plain
// retarder accepted against the transport loss keeps its 50 %, since no
// water reducer replaces it; otherwise none.
int riduzionePerditaRitardante();

}  // namespace questions
