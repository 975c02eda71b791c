/*
 * Turns a stored value of the design record into a checked figure, or throws a DatoNonValido whose
 * words name the column and the fault. numero accepts stored numbers or text in
 * decimal-comma-or-point notation, ammesso applies the column's limits, and campoDi resolves a
 * state member to its field-table entry.
 */
#include "storage/design_record_column.h"

#include <cmath>

namespace storage {

std::string Lettura::nome() const {
    const std::string col(colonna);
    return ammessi ? std::string(ammessi->descrizione) + " (" + col + ")" : col;
}

double Lettura::ammesso(double v) const {
    if (!std::isfinite(v)) throw DatoNonValido(nome() + " non è un numero finito");
    if (!ammessi) return v;
    // With minimo excluded, a value equal to it counts as below. For example, limits above 0 up to
    // 300 kg refuse both 0 and 400; the latter gives "vale 400, fuori dai valori ammessi oltre 0
    // fino a 300 kg".
    const bool sotto = ammessi->minimoEscluso ? !(v > ammessi->minimo) : !(v >= ammessi->minimo);
    if (sotto || !(v <= ammessi->massimo)) {
        const std::string minimo = basic::numberText(ammessi->minimo), massimo = basic::numberText(ammessi->massimo);
        throw DatoNonValido(nome() + " vale " + basic::numberText(v) + ", fuori dai valori ammessi " +
                            (ammessi->minimoEscluso ? "oltre " + minimo + " fino a " : "da " + minimo + " a ") +
                            massimo + (*ammessi->unita ? std::string(" ") + ammessi->unita : ""));
    }
    return v;
}

double Lettura::numero() const {
    if (valore.isNull()) throw DatoNonValido("manca " + nome());
    if (!valore.isText()) return ammesso(valore.toDouble());
    return numero(valore.toText());
}

double Lettura::numero(std::string_view parte) const {
    if (valore.isNull()) throw DatoNonValido("manca " + nome());
    // Written in the user's notation: a decimal comma or point.
    const std::optional<double> v = basic::wholeNumber(parte, {.point = basic::DecimalPoint::commaOrPoint});
    // The message quotes the whole stored text, not only the part that was parsed.
    if (!v) throw DatoNonValido(nome() + " non è un numero: \"" + valore.toText() + "\"");
    return ammesso(*v);
}

basic::Integer Lettura::intero() const { return basic::toInteger(numero()); }

void Lettura::nonAmmesso() const {
    if (valore.isNull()) throw DatoNonValido("manca " + nome());
    throw DatoNonValido(nome() + " non è un valore ammesso: \"" + valore.toText() + "\"");
}

const session::FieldRef& campoDi(const session::FieldRef::Member& membro) {
    const session::FieldRef* campo = session::findField(membro);
    if (!campo) throw std::logic_error("Il record del Mix nomina un campo che la tabella dei campi non ha");
    return *campo;
}

}  // namespace storage
