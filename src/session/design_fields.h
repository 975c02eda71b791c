#pragma once
// The design state's fields by name, for the design record, reloading a
// saved design and the scenario runner. Values cross as text: numbers with
// "." as decimal point and at most 15 significant digits, booleans as
// True/False.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "session/design_state.h"

namespace session {

enum class FieldKind { Integer, Double, String, Boolean };

struct FieldRef {
    using Member = CampoDesign;

    std::string_view name;
    Member member;

    FieldKind kind() const { return static_cast<FieldKind>(member.index()); }
    std::string get(const DesignState& state) const;
    // Integer: the leading number, rounded halves to even; outside the 16-bit
    // range it throws basic::OverflowError. Double: the leading number.
    // Boolean: True/False or a number. String: the text as it stands.
    void set(DesignState& state, std::string_view text) const;
};

// Every field, once each.
std::span<const FieldRef> designFields();
// The field of that exact name, else the one matching without regard to
// letter case, else nullptr.
const FieldRef* findField(std::string_view name);
// The field of that member, else nullptr.
const FieldRef* findField(const FieldRef::Member& member);

}  // namespace session
