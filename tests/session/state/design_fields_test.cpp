#include "session/design_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using session::DesignState;
using session::FieldKind;

TEST(DesignFields, NameEveryFieldOnce) {
    // The public fields of the design, the three exposure working texts and
    // the earlier edition's chloride class.
    constexpr std::size_t fieldCount = 129 + 3 + 1;
    auto fields = session::designFields();
    EXPECT_EQ(fields.size(), fieldCount);

    std::set<std::string> names;
    std::set<std::pair<std::size_t, const void*>> members;
    DesignState state;
    for (const auto& field : fields) {
        EXPECT_TRUE(names.insert(std::string(field.name)).second) << field.name;
        // Two names bound to one member would share its address.
        const void* address = std::visit([&](auto m) -> const void* { return &(state.*m); }, field.member);
        EXPECT_TRUE(members.insert({field.member.index(), address}).second) << field.name;
    }
}

TEST(DesignFields, FindsByExactNameThenWithoutLetterCaseAndByMember) {
    ASSERT_NE(session::findField("Kf"), nullptr);
    EXPECT_EQ(session::findField("Kf")->name, "Kf");
    ASSERT_NE(session::findField("kt"), nullptr);
    EXPECT_EQ(session::findField("kt")->name, "kt");
    ASSERT_NE(session::findField("acriferimento"), nullptr);
    EXPECT_EQ(session::findField("acriferimento")->name, "ACRiferimento");
    EXPECT_EQ(session::findField("ACRiferimentoX"), nullptr);
    EXPECT_EQ(session::findField(""), nullptr);
    // and by member, for the design record
    ASSERT_NE(session::findField(&DesignState::ACRiferimento), nullptr);
    EXPECT_EQ(session::findField(&DesignState::ACRiferimento)->name, "ACRiferimento");
}

struct RoundTrip {
    const char* field;
    FieldKind kind;
    const char* text;
    const char* shown;
};

TEST(DesignFields, SetAndGetAsText) {
    const char previousSeparator = basic::decimalSeparator();
    basic::setDecimalSeparator(',');  // the field texts use "." whatever the locale
    const RoundTrip cases[] = {
        {"rckSel", FieldKind::Integer, "35", "35"},
        {"rckSel", FieldKind::Integer, "2.5", "2"},  // halves to the even neighbour
        {"rckSel", FieldKind::Integer, "3.5", "4"},
        {"rckSel", FieldKind::Integer, "-32768", "-32768"},
        {"kDelta", FieldKind::Double, "3.5", "3.5"},
        {"ACRiferimento", FieldKind::Double, "0.45", "0.45"},
        {"dMax", FieldKind::Double, "0.333333333333333333", "0.333333333333333"},
        {"dMax", FieldKind::Double, "9.52", "9.52"},
        {"nomeFile", FieldKind::String, " Mix A ", " Mix A "},
        {"Vapore", FieldKind::Boolean, "True", "True"},
        {"Vapore", FieldKind::Boolean, "0", "False"},
        {"Vapore", FieldKind::Boolean, "-1", "True"},
    };
    for (const auto& c : cases) {
        DesignState state;
        const auto* field = session::findField(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->kind(), c.kind) << c.field;
        field->set(state, c.text);
        EXPECT_EQ(field->get(state), c.shown) << c.field << " " << c.text;
    }
    basic::setDecimalSeparator(previousSeparator);
}

TEST(DesignFields, RejectsValuesTheFieldCannotHold) {
    DesignState state;
    const auto& integer = *session::findField("qtCemento");
    EXPECT_THROW(integer.set(state, "32768"), basic::OverflowError);
    EXPECT_THROW(integer.set(state, "-32769"), basic::OverflowError);
    EXPECT_EQ(state.qtCemento, 0);
    EXPECT_THROW(session::findField("Vapore")->set(state, "forse"), basic::TypeMismatchError);
}

TEST(DesignFields, ReachTheStateMembers) {
    DesignState state;
    session::findField("classeEsposizione")->set(state, "XC4+XF3");
    session::findField("valClasseEsposizione")->set(state, "0.5");
    session::findField("dimeCopriferro")->set(state, "40");
    EXPECT_EQ(state.classeEsposizione, "XC4+XF3");
    EXPECT_DOUBLE_EQ(state.valClasseEsposizione, 0.5);
    EXPECT_EQ(state.dimeCopriferro, 40);
}

}  // namespace
