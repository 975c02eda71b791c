#pragma once
// One column of the design record: its name, the design-state field it
// carries (through that field's entry in the field table), the type its
// value is bound as, and its conversions: state to stored value for saving
// (and, where the print row differs, for printing), stored value back into
// its own field for reloading. What several columns give together is
// worked out by the record once every column is read (design_record.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/basic/numbers.h"
#include "platform/db/value.h"
#include "session/design_fields.h"
#include "session/design_state.h"

namespace storage {

// What a column is written from: the design (the row's name is its nomeFile).
struct Scrittura {
    const session::DesignState& stato;
};

// The values a figure of a saved row can hold: a number from minimo to
// massimo (above minimo, when it is excluded), as no window or rule gives
// any other; named in words where a refusal names it.
struct ValoriAmmessi {
    const char* descrizione;  // "l'acqua"
    double minimo;
    double massimo;
    const char* unita;
    bool minimoEscluso = false;
};

// A saved value that is no figure of a design: the words that name the
// column and what is wrong with it ("manca l'acqua (acqua)").
class DatoNonValido : public basic::RuntimeError {
public:
    using basic::RuntimeError::RuntimeError;
};

// What a column is read from: its stored value alone, so that a column
// reads the same whatever was read before it.
struct Lettura {
    const db::Value& valore;
    std::string_view colonna = {};
    const ValoriAmmessi* ammessi = nullptr;

    std::string testo() const { return valore.toText(); }
    // The stored number: a number, or a text that is one whole in either
    // notation, finite and within the column's admitted values. Anything
    // else, NULL included, is a DatoNonValido.
    double numero() const;
    // Same, for the number that a part of the stored text is.
    double numero(std::string_view parte) const;
    // The number to the nearest 16-bit Integer.
    basic::Integer intero() const;
    // Refuses the stored text as no value the column holds.
    [[noreturn]] void nonAmmesso() const;

private:
    double ammesso(double valore) const;
    std::string nome() const;
};

// How the value of a field of type T is stored as a Stored (std::string,
// long long or double: the column's type) and read back into the field. A
// conversion without a reader makes a column that is not read, or read
// only with others; one without a print form prints as it saves.
template <class T, class Stored> struct Conversione {
    Stored (*scrivi)(const T& valore, const Scrittura& scrittura) = nullptr;
    void (*leggi)(T& campo, const Lettura& lettura) = nullptr;
    Stored (*stampa)(const T& valore, const Scrittura& scrittura) = nullptr;  // the print row's value
};

enum class TipoColonna { testo, intero, reale };

struct ColonnaRiga {
    std::string_view nome;                              // as MIXFILE and stampa name it
    const session::FieldRef* campo;                     // the field it carries
    TipoColonna tipo;                                   // what its value is bound as
    std::function<db::Value(const Scrittura&)> scrivi;  // empty only in a replacement (see RigaMix::variante)
    std::function<db::Value(const Scrittura&)> stampa;  // empty: the print row holds what is saved
    std::function<void(const db::Value&, session::DesignState&)> leggi;  // into its field; empty: not on its own
};

// The entry of the field table for a member; a member the table does not
// name is an error in the record, reported when the record is built.
const session::FieldRef& campoDi(const session::FieldRef::Member& membro);

// The values as they stand, read back as they stand.
template <class T, class Stored> Conversione<T, Stored> comeSta() {
    return {[](const T& valore, const Scrittura&) -> Stored { return valore; },
            [](T& campo, const Lettura& lettura) {
                if constexpr (std::is_same_v<T, std::string>) campo = lettura.testo();
                else if constexpr (std::is_same_v<T, basic::Integer>) campo = lettura.intero();
                else campo = lettura.numero();
            }};
}

template <class T, class Stored> ColonnaRiga colonna(std::string_view nome, TipoColonna tipo,
                                                     T session::DesignState::*membro, Conversione<T, Stored> conv,
                                                     std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    const session::FieldRef& campo = campoDi(membro);
    const auto m = std::get<T session::DesignState::*>(campo.member);
    ColonnaRiga c{nome, &campo, tipo, {}, {}, {}};
    if (conv.scrivi) c.scrivi = [m, f = conv.scrivi](const Scrittura& s) { return db::Value(f(s.stato.*m, s)); };
    if (conv.stampa) c.stampa = [m, f = conv.stampa](const Scrittura& s) { return db::Value(f(s.stato.*m, s)); };
    if (conv.leggi)
        c.leggi = [m, f = conv.leggi, nome, ammessi](const db::Value& valore, session::DesignState& stato) {
            f(stato.*m, Lettura{valore, nome, ammessi ? &*ammessi : nullptr});
        };
    return c;
}

// A text column; a text holding a figure, with the values it admits.
template <class T> ColonnaRiga testo(std::string_view nome, T session::DesignState::*membro,
                                     Conversione<T, std::string> conv,
                                     std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    return colonna(nome, TipoColonna::testo, membro, conv, ammessi);
}
inline ColonnaRiga testo(std::string_view nome, std::string session::DesignState::*membro) {
    return testo(nome, membro, comeSta<std::string, std::string>());
}

// A whole-number column.
template <class T> ColonnaRiga intero(std::string_view nome, T session::DesignState::*membro,
                                      Conversione<T, long long> conv,
                                      std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    return colonna(nome, TipoColonna::intero, membro, conv, ammessi);
}
inline ColonnaRiga intero(std::string_view nome, basic::Integer session::DesignState::*membro,
                          std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    return intero(nome, membro, comeSta<basic::Integer, long long>(), ammessi);
}

// A real-number column.
template <class T> ColonnaRiga reale(std::string_view nome, T session::DesignState::*membro,
                                     Conversione<T, double> conv, std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    return colonna(nome, TipoColonna::reale, membro, conv, ammessi);
}
inline ColonnaRiga reale(std::string_view nome, double session::DesignState::*membro,
                         std::optional<ValoriAmmessi> ammessi = std::nullopt) {
    return reale(nome, membro, comeSta<double, double>(), ammessi);
}

}  // namespace storage
