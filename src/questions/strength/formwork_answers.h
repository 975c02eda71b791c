#pragma once
// Answers of the formwork-removal questions. Each runs after the
// dispatcher's prologue and reads FormResponse.

#include "platform/basic/numbers.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace questions {

// Where the editions' formwork answers differ: the classes and pairs the
// final data are rounded with, the strength at removal of a cylinder design
// (turned into a cube strength, or taken as typed) and the question that
// follows the final strength.
struct ScasseroEdizione {
    const rules::ClassiEdizione& classi;
    bool cilindriInCubi;
    void (*domandaSeguente)();
};

// "15": strength at removal required, and at which age; "N" settles the
// final strength.
void risposta15(const ScasseroEdizione& edizione);
void risposta15_x();    // "15_x": curing temperature band
void risposta15_x_x();  // "15_x_x": accelerating admixture
// "15_x_x_n": strength required at removal, its limit and the final
// strength. A band without strength development at the removal age stops
// the answer: no limit can be drawn from it.
void risposta15_x_x_n(const ScasseroEdizione& edizione);

}  // namespace questions
