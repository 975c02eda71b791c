/*
 * Checks a question window's answer text against its row and returns what goes to the dispatcher.
 * A row's own check, when set, decides everything. Otherwise testoValido accepts or refuses the
 * text, and the row's form for Enter or Conferma shapes the result, with DelTipo resolved through
 * formaDelTipo.
 */
#include "wizard/answer_check.h"

#include <algorithm>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace wizard {

namespace {

bool testoValido(const QuestionRow& riga, const std::string& testo, double minimo, double massimo) {
    switch (riga.verifica) {
    case Verifica::NumeroOpzione:
        // Only exact decimal text from 1 to the option count matches, so with three options "3"
        // passes while "4", "03" and " 3" fail.
        for (std::size_t k = 1; k <= riga.opzioni.size(); ++k)
            if (testo == std::to_string(k)) return true;
        return false;
    case Verifica::SiNo: {
        const std::string u = basic::upper(testo);
        return u == "S" || u == "N";
    }
    case Verifica::CodiceLettere: return std::ranges::find(riga.codici, basic::upper(testo)) != riga.codici.end();
    case Verifica::NumeroInRange: {
        const double n = riga.virgola ? basic::valCommaOrInfinity(testo) : basic::valOrInfinity(testo);
        // Both bounds are included: with minimo 0 and massimo 10, "10" passes and "10.5" fails.
        return n >= minimo && n <= massimo;
    }
    case Verifica::TestoLibero: return !riga.nonVuoto || !basic::trim(testo).empty();
    case Verifica::ListaCaselle: return !testo.empty();
    }
    // Only a Verifica value outside the listed cases reaches here, and it is refused.
    return false;
}

Forma formaDelTipo(Verifica verifica) {
    switch (verifica) {
    case Verifica::SiNo:
    case Verifica::CodiceLettere: return Forma::Maiuscola;
    default: return Forma::ComeDigitata;
    }
}

}  // namespace

std::optional<std::string> rispostaValida(const QuestionRow& riga, const std::string& testo, Via via, double minimo,
                                          double massimo) {
    if (riga.verificaPropria) return riga.verificaPropria(testo, via, minimo, massimo);
    if (!testoValido(riga, testo, minimo, massimo)) return std::nullopt;
    Forma forma = via == Via::Invio ? riga.formaInvio : riga.formaConferma;
    // DelTipo upper-cases S/N and letter-code answers and leaves every other kind as typed.
    if (forma == Forma::DelTipo) forma = formaDelTipo(riga.verifica);
    switch (forma) {
    case Forma::Maiuscola: return basic::upper(testo);
    // The number is read with the comma reader when the row counts "," as the decimal point.
    case Forma::NumeroRiscritto: return basic::numberText(riga.virgola ? basic::valComma(testo) : basic::val(testo));
    default: return testo;
    }
}

bool eUnMenu(const QuestionRow& riga) {
    return riga.verifica == Verifica::NumeroOpzione || riga.verifica == Verifica::SiNo ||
           riga.verifica == Verifica::CodiceLettere;
}

std::string elencoCaselle(const std::vector<bool>& spuntate) {
    std::string elenco;
    for (std::size_t i = 0; i < spuntate.size(); ++i)
        if (spuntate[i]) elenco += std::to_string(i + 1) + ";";
    return elenco;
}

}  // namespace wizard
