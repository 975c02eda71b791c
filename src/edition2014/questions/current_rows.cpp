/*
 * Finds the current-edition window row whose window name matches and returns a copy that the
 * caller can change; a name with no row throws a run-time error.
 */
#include "edition2014/questions/current_rows.h"

#include <string>

#include "platform/basic/numbers.h"
#include "questions/question_names.h"

namespace edition2014 {

wizard::QuestionRow rigaCorrente(std::span<const wizard::QuestionRow> righe, std::string_view nome) {
    for (const wizard::QuestionRow& r : righe)
        if (questions::nomeFinestra(r) == nome) return r;
    throw basic::RuntimeError("finestra sconosciuta: " + std::string(nome));
}

}  // namespace edition2014
