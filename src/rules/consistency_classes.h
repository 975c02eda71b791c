#pragma once
// The consistency classes of fresh concrete at casting: S1 to S5 by their
// slump, and the self-compacting class by its slump flow. Each has the
// slump the mix is proportioned for and the caption of its option.

#include "platform/basic/numbers.h"

namespace rules {

struct ClasseConsistenza {
    const char* risposta;       // the answer that picks it: the class number
    const char* opzione;        // the caption of its option
    basic::Integer slumpCent;   // the slump at casting the mix is proportioned for, cm
    const char* testoPannello;  // after "S" on the panel
};

// The classes are named "S" and their number; the self-compacting class,
// number 6, is "SCC" and stands for a slump flow of 60 cm.
inline constexpr const char* kSiglaConsistenza = "S";
inline constexpr basic::Integer kClasseAutocompattante = 6;
inline constexpr const char* kSiglaAutocompattante = "SCC";
inline constexpr basic::Integer kSlumpAutocompattante = 60;

inline constexpr ClasseConsistenza kClassiConsistenza[] = {
    {"1", "1  = S1 (slump  1 - 4  cm)", 3, "1"},
    {"2", "2  = S2 (slump  5 - 9  cm)", 7, "2"},
    {"3", "3  = S3 (slump 10 - 15  cm)", 12, "3"},
    {"4", "4  = S4 (slump 16 - 21  cm)", 18, "4"},
    {"5", "5  = S5 (slump  >  22  cm)", 22, "5"},
    {"6", "6  = SCC (slump flow >  60  cm)", kSlumpAutocompattante, "CC"},
};

}  // namespace rules
