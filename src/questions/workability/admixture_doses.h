#pragma once
// The doses of the acrylic superplasticiser, offered both against the
// slump loss and as a water reducer: the option and the admixture code
// (rules::prodottoAdditivo gives what it saves).

namespace questions {

struct DoseAcrilica {
    const char* risposta;  // the option's number
    const char* codice;    // tpoAdditivo (and ritardante against the loss)
};

inline constexpr DoseAcrilica dosiAcriliche[] = {
    {"1", "SA 0.6"}, {"2", "SA 0.8"}, {"3", "SA 1.0"}, {"4", "SA 1.2"}, {"5", "SA 1.5"}, {"6", "SA 1.8"},
};

}  // namespace questions
