#pragma once
// The admixtures the wizard offers, by the code a design keeps of each
// ("SR 0.8": the product and its dose in % of the cement): the kind of
// product and how much of the mixing water and of the slump loss during
// transport it saves.

#include <span>
#include <string_view>

namespace rules {

struct ProdottoAdditivo {
    std::string_view codice;
    const char* tipo;      // the kind, as the sheets name it
    int riduzioneAcqua;    // % of the mixing water (valAdditivo)
    int riduzionePerdita;  // % of the slump loss (valRidPRitardante)
};

// The plain retarder ("R") carries no dose in its code: it is dosed at
// 0,36 % of the cement (valRitardantePerc).
inline constexpr std::string_view kRitardante = "R";
inline constexpr double kDoseRitardante = 0.36;

// Every product the wizard offers.
std::span<const ProdottoAdditivo> prodottiAdditivi();

// The product of a code, blanks at either end ignored; nullptr for a code
// the wizard does not offer.
const ProdottoAdditivo* prodottoAdditivo(std::string_view codice);

// The dose in % that a code carries: the number its text holds from the
// third character on ("PL 0.36" gives 0.36); 0 for a shorter code or one
// without a number there.
double doseDelCodice(std::string_view codice);

// The kg of an admixture dosed at `dose` % of `cemento` kg of cement (the
// binder less its addition), weighed to the hundredth of a kilogram, a half
// hundredth upward.
double chiliAdditivo(double dose, double cemento);

}  // namespace rules
