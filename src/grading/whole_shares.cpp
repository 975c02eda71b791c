#include "grading/whole_shares.h"

#include "platform/basic/numbers.h"

namespace grading {

std::vector<long long> quoteIntere(const std::vector<double>& esatte, double (*arrotonda)(double)) {
    std::vector<long long> quote;
    double somma = 0;
    long long sommaQuote = 0;
    for (double esatta : esatte) {
        quote.push_back(static_cast<long long>(arrotonda(esatta)));
        somma += esatta;
        sommaQuote += quote.back();
    }
    for (long long eccesso = sommaQuote - static_cast<long long>(arrotonda(somma)); eccesso != 0;) {
        const long long verso = eccesso > 0 ? -1 : 1;
        // The remainder a share has in the direction it would move, in the
        // decimals of the share (so that 219,6 and 951,6 tie at 0,4); a share
        // moved once has none left, as rounding moves no share by a whole.
        // Among equal remainders the earlier share ends with the unit: it
        // takes first and gives last.
        std::size_t scelta = quote.size();
        double maggiore = 0;
        for (std::size_t i = 0; i < quote.size(); ++i) {
            const double resto = basic::decimalDifference(esatte[i], static_cast<double>(quote[i])) * verso;
            if (resto > maggiore || (verso < 0 && resto > 0 && resto == maggiore)) {
                scelta = i;
                maggiore = resto;
            }
        }
        if (scelta == quote.size()) break;
        quote[scelta] += verso;
        eccesso += verso;
    }
    return quote;
}

}  // namespace grading
