#pragma once
// The classes asked of a finished design that the class it is certified
// falls short of: the minimum of its exposure class and the strength the
// user asked for. A mix is certified no higher than its curve reaches, so
// a class above the curve is not met; the design is kept as certified and
// the user is told.

#include <optional>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace rules {

// Where a class asked comes from.
enum class OrigineClasse { esposizione, richiesta };

// A class asked and not reached, in the design's figures (fck for a
// cylinder design).
struct ClasseNonRaggiunta {
    OrigineClasse origine;
    basic::Integer classe;
};

struct ClassiNonRaggiunte {
    basic::Integer certificata = 0;          // rckFinale less the margin intM(kDelta)
    std::vector<ClasseNonRaggiunta> classi;  // the exposure class's first
};

// The exposure class's minimum rckCE is a cube strength: a cylinder design
// compares it with the cube class that the edition's pairs give its
// certified fck, and names it by the fck of its own pair.
ClassiNonRaggiunte classiNonRaggiunte(const session::DesignState& stato, const ClassiEdizione& classi);

// What the user is told: the class reached, each class asked with where it
// comes from, and the way on; "" when every class asked is reached.
std::string avvisoClassiNonRaggiunte(const ClassiNonRaggiunte& mancate, const session::DesignState& stato);

// What the summary sheet of a stored row says of the classes asked: the
// exposure class's minimum rckMinima, a cube strength, against the
// certified cube class rckFinale; the strength asked against the certified
// strength of its kind (fck for a cylinder design). A class not asked (0)
// judges nothing, nor does a row that certifies no strength (none).
struct ClassiNonRaggiunteRiga {
    bool esposizione = false;
    bool richiesta = false;
};
ClassiNonRaggiunteRiga classiNonRaggiunteRiga(double rckMinima, double richiesta, std::optional<double> rckFinale,
                                              std::optional<double> fck, bool cilindri);

}  // namespace rules
