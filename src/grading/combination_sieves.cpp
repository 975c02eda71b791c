#include "grading/combination_sieves.h"

#include <array>

#include "grading/sieve_series.h"

namespace grading {

namespace {

// The UNI EN sheet has 23 sieves; the combination keeps the twenty stored in
// the positional columns (not 14, 10 and 6.3) and takes the 31.5 and 0.063
// sieves as the 32 and 0.075 positions.
constexpr std::array<double, numeroVagli> dimensioniEN{160, 125, 100, 80, 63, 50, 40,  32,   25,    20,
                                                       16,  12,  8,   4,  2,  1,  0.5, 0.25, 0.125, 0.075};

bool valida(int indice) { return indice >= 0 && indice < numeroVagli; }

// The ASTM rows are stored by position in exactly these twenty columns.
const Setaccio& rigaASTM(int indice) { return serieSetacciASTM()[static_cast<std::size_t>(indice)]; }

}  // namespace

double dimensioneVaglio(int indice, basic::Integer tipoVagli) {
    if (!valida(indice)) return 0;
    if (tipoVagli == serieUNIEN) return dimensioniEN[static_cast<std::size_t>(indice)];
    return rigaASTM(indice).dimensione;
}

basic::Integer dimensioniNum(double dime, basic::Integer tipoVagli) {
    for (int i = 0; i < numeroVagli; ++i)
        if (dimensioneVaglio(i, tipoVagli) == dime) return static_cast<basic::Integer>(i);
    return 0;
}

std::string colonnaVaglio(int indice) { return colonna('c', rigaASTM(indice)); }

bool vaglioModuloFinezza(int indice, basic::Integer tipoVagli) {
    if (!valida(indice)) return false;
    if (tipoVagli != serieUNIEN) return rigaASTM(indice).moduloFinezza;
    // The UNI EN sheet's own flags, found through the column both share.
    const std::string_view suffisso = rigaASTM(indice).suffisso;
    for (const Setaccio& s : serieSetacciEN())
        if (s.suffisso == suffisso) return s.moduloFinezza;
    return false;
}

}  // namespace grading
