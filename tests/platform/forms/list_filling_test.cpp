// The list-filling rule of the design and aggregate lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/list_filling.h"
#include "platform/forms/window.h"

namespace {

// Builds a one-column recordset whose column is NOMEMIX, with one row per name in the order given,
// so the query order a case lists is the order riempiLista reads.
db::Recordset keys(const std::vector<std::string>& names) {
    std::vector<std::vector<db::Value>> rows;
    for (const auto& n : names) rows.push_back({db::Value(n)});
    return db::Recordset({"NOMEMIX"}, rows);
}

// what labels the case in failure messages, rows are the query results in order, and listed is the
// exact item list expected afterwards.
struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<std::string> listed;
};

TEST(ListFilling, KeepsQueryOrderAndListsTheLastKeyOnce) {
    const Case cases[] = {
        {"no rows", {}, {}},
        {"one row", {"A"}, {"A"}},
        {"query order kept", {"b", "A", "c"}, {"b", "A", "c"}},
        {"names differing in case both listed", {"a", "mix", "MIX"}, {"a", "mix", "MIX"}},
        {"same last name twice listed once", {"a", "z", "z"}, {"a", "z"}},
    };
    for (const Case& c : cases) {
        forms::Window window("frmProva");
        forms::Control& list = window.add(forms::ControlKind::ListBox, "List1");
        // A stale item goes in first, so each expectation also shows that filling replaces the
        // items rather than appending to them; the "no rows" case ends with no items at all.
        list.items = {"vecchio"};
        db::Recordset rows = keys(c.rows);
        // The field is named in lower case while the column is NOMEMIX, so the column lookup must
        // not depend on case.
        forms::riempiLista(list, rows, "nomemix");
        EXPECT_EQ(list.items, c.listed) << c.what;
        // After filling, no item is selected, whatever the list held before.
        EXPECT_EQ(list.listIndex(), -1) << c.what;
    }
}

}  // namespace
