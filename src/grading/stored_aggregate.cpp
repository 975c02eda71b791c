/*
 * Formats an archived aggregate's absorption: its number by basic::numberText, or an empty text
 * when there is none.
 */
#include "grading/stored_aggregate.h"

#include "platform/basic/numbers.h"

namespace grading {

std::string testoAssorbimento(const AggregatoInArchivio& aggregato) {
    return aggregato.assorbimento ? basic::numberText(*aggregato.assorbimento) : "";
}

}  // namespace grading
