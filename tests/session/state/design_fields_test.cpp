/*
 * Checks the field table over DesignState: that it names every member exactly once, that findField
 * resolves a name or a member pointer to its entry, and that each entry's get turns its member
 * into text. The count of 133 is the 129 public fields plus the three exposure working texts and
 * the earlier edition's chloride class. Uniqueness is checked twice, once by name and once by the
 * member each entry points at inside one shared state object.
 */
#include "session/design_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using session::DesignState;

TEST(DesignFields, NameEveryFieldOnce) {
    // The public fields of the design, the three exposure working texts and
    // the earlier edition's chloride class.
    constexpr std::size_t fieldCount = 129 + 3 + 1;
    auto fields = session::designFields();
    EXPECT_EQ(fields.size(), fieldCount);

    std::set<std::string> names;
    // Each member is keyed by the variant alternative it is held in and its address in the one
    // state object, so two members are told apart even across member types.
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
    // A longer name finds nothing, so the lookup matches whole names and not prefixes.
    EXPECT_EQ(session::findField("ACRiferimentoX"), nullptr);
    EXPECT_EQ(session::findField(""), nullptr);
    // and by member, for the design record
    ASSERT_NE(session::findField(&DesignState::ACRiferimento), nullptr);
    EXPECT_EQ(session::findField(&DesignState::ACRiferimento)->name, "ACRiferimento");
}

TEST(DesignFields, ShowTheirMembersAsText) {
    // The separator is set to a comma and put back at the end, to show that get writes "."
    // whatever the separator is.
    const char previousSeparator = basic::decimalSeparator();
    basic::setDecimalSeparator(',');  // the field texts use "." whatever the locale
    DesignState state;
    state.rckSel = -32768;
    state.dimeCopriferro = 40;
    state.kDelta = 3.5;
    state.ACRiferimento = 0.45;
    // A third is shown with 15 significant digits, as the "0.333333333333333" case below expects.
    state.dMax = 1.0 / 3;
    // The leading and trailing blanks are kept in the text, not trimmed.
    state.nomeFile = " Mix A ";
    state.classeEsposizione = "XC4+XF3";
    state.Vapore = true;
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {
        {"rckSel", "-32768"},
        {"dimeCopriferro", "40"},
        {"kDelta", "3.5"},
        {"ACRiferimento", "0.45"},
        {"dMax", "0.333333333333333"},
        {"nomeFile", " Mix A "},
        {"classeEsposizione", "XC4+XF3"},
        {"Vapore", "True"},
        {"additivoAerante", "False"},
    };
    for (const auto& c : cases) {
        const auto* field = session::findField(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        // Booleans read "True" or "False", and additivoAerante, never set here, shows its starting
        // value.
        EXPECT_EQ(field->get(state), c.shown) << c.field;
    }
    basic::setDecimalSeparator(previousSeparator);
}

}  // namespace
