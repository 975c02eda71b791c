#include "storage/design_record_column.h"

#include "platform/basic/numbers.h"

namespace storage {

basic::Integer Lettura::intero() const { return basic::toInteger(valore.toDouble()); }

const session::FieldRef& campoDi(const session::FieldRef::Member& membro) {
    const session::FieldRef* campo = session::findField(membro);
    if (!campo) throw std::logic_error("Il record del Mix nomina un campo che la tabella dei campi non ha");
    return *campo;
}

}  // namespace storage
