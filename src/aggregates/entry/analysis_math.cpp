#include "aggregates/entry/analysis_math.h"

#include <cmath>

#include "platform/basic/numbers.h"

namespace aggregates {

namespace {
// Values on the sheet carry at most a few decimals; a product such as
// 0.3 * 1000 may land a hair below the whole number it stands for, and a
// plain floor would then lose a tenth.
constexpr double tolleranza = 1e-9;
}  // namespace

// A number too long for a Double is out of every range the sheet checks.
double leggiNumero(std::string_view testo) { return basic::valCommaOrInfinity(testo); }

bool valoreAccettato(std::string_view testo) { return testo == "0" || leggiNumero(testo) > 0; }

double troncaAlDecimo(double valore) { return std::floor(valore * 10 + tolleranza) / 10; }

double percentualeTroncata(double parte, double totale) { return troncaAlDecimo(parte / totale * 100); }

double diametroMassimo(std::span<const double> cumulativi, std::span<const grading::Setaccio> serie) {
    const int ultima = static_cast<int>(cumulativi.size());
    int k = 1;
    while (k < ultima && cumulativi[static_cast<std::size_t>(k - 1)] < 5) ++k;
    return grading::dimensioneRiga(serie, k - 2);
}

double moduloFinezza(std::span<const double> cumulativi, std::span<const grading::Setaccio> serie) {
    double somma = 0;
    for (std::size_t i = 0; i < serie.size() && i < cumulativi.size(); ++i)
        if (serie[i].moduloFinezza) somma += cumulativi[i];
    return troncaAlDecimo(somma / 100);
}

}  // namespace aggregates
