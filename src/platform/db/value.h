#pragma once
// A database value: NULL, a whole number, a real number or a text. NULL is
// distinct from 0 and from "".

#include <cstdint>
#include <string>
#include <variant>

namespace db {

class Value {
public:
    Value() = default;  // NULL
    Value(std::nullptr_t) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isReal() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }

    // Numbers as numbers; a text is read by its leading number; NULL is 0.
    double toDouble() const;
    std::int64_t toInt64() const;
    // Texts as they are; numbers in the user's notation; NULL is "".
    std::string toText() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> data_;
};

}  // namespace db
