/*
 * Turns a Value held as NULL, integer, real or text into a double, a 64-bit integer or a text,
 * trying the alternatives in turn and falling back to 0 or "" for NULL.
 */
#include "platform/db/value.h"

#include "platform/basic/numbers.h"

namespace db {

double Value::toDouble() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&data_)) return *d;
    if (const auto* s = std::get_if<std::string>(&data_)) return basic::val(*s);
    return 0;
}

std::int64_t Value::toInt64() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    return static_cast<std::int64_t>(basic::roundHalfEven(toDouble()));
}

std::string Value::toText() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&data_)) return basic::numberText(*d);
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    return "";
}

}  // namespace db
