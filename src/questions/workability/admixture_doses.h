#pragma once
// The doses of the acrylic superplasticiser, offered both against the
// slump loss and as a water reducer: the admixture code, the share of the
// mixing water it saves and the share of the transport loss it removes.

namespace questions {

struct DoseAcrilica {
    const char* risposta;  // the option's number
    const char* codice;    // tpoAdditivo (and ritardante against the loss)
    int valAdditivo;
    int valRidPRitardante;
};

// The 1.8 % dose saves 34 % of the water; its option says 37 %.
inline constexpr DoseAcrilica dosiAcriliche[] = {
    {"1", "SA 0.6", 15, 50}, {"2", "SA 0.8", 20, 60}, {"3", "SA 1.0", 25, 75},
    {"4", "SA 1.2", 27, 85}, {"5", "SA 1.5", 30, 90}, {"6", "SA 1.8", 34, 95},
};

}  // namespace questions
