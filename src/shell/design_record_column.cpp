/*
 * Reads a design-record value as an Integer and finds the field that a record member names,
 * throwing a logic_error when the field table does not have it.
 */
#include "shell/design_record_column.h"

#include "platform/basic/numbers.h"

namespace shell {

basic::Integer Lettura::intero() const { return basic::toInteger(valore.toDouble()); }

const FieldRef& campoDi(const FieldRef::Member& membro) {
    const FieldRef* campo = findField(membro);
    if (!campo) throw std::logic_error("Il record del Mix nomina un campo che la tabella dei campi non ha");
    return *campo;
}

}  // namespace shell
