#pragma once
// The design state's fields by name, for the design record, reloading a
// saved design and the scenario runner. A value reads as text: numbers with
// "." as decimal point and at most 15 significant digits, booleans as
// True/False.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "session/design_state.h"

namespace session {

struct FieldRef {
    using Member = CampoDesign;

    std::string_view name;
    Member member;

    std::string get(const DesignState& state) const;
};

// Every field, once each.
std::span<const FieldRef> designFields();
// The field of that exact name, else the one matching without regard to
// letter case, else nullptr.
const FieldRef* findField(std::string_view name);
// The field of that member, else nullptr.
const FieldRef* findField(const FieldRef::Member& member);

}  // namespace session
