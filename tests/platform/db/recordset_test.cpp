/*
 * Tests for db::Recordset built from field names and rows, covering three behaviours:
 * case-insensitive lookup by name through field(), operator[] and hasField(); the end state of an
 * empty result; and moves with moveFirst, moveLast and moveNext. Each test builds its own
 * recordset. field() throws basic::RuntimeError for an unknown name, and also whenever no row is
 * current.
 */
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

#include "platform/basic/numbers.h"

namespace {

using db::Recordset;
using db::Value;

// The codice column runs A, B, C, so a test can tell the current row by its codice. A new
// recordset stands on row A.
Recordset threeRows() { return Recordset({"codice", "Quantita"}, {{"A", 1}, {"B", 2}, {"C", 3}}); }

TEST(Recordset, FieldsAreFoundByNameWithoutRegardToCase) {
    auto rs = threeRows();
    for (const char* name : {"codice", "Codice", "CODICE"}) EXPECT_EQ(rs.field(name), Value("A")) << name;
    for (const char* name : {"quantita", "QUANTITA", "Quantita"}) EXPECT_EQ(rs[name], Value(1)) << name;
    EXPECT_TRUE(rs.hasField("CoDiCe"));
    EXPECT_FALSE(rs.hasField("codic"));
    EXPECT_THROW(rs.field("assente"), basic::RuntimeError);
}

TEST(Recordset, EmptyResultIsAtTheEnd) {
    Recordset rs({"codice"}, {});
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.empty());
    EXPECT_TRUE(rs.eof());
    rs.moveFirst();
    EXPECT_TRUE(rs.eof());
    rs.moveLast();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field("codice"), basic::RuntimeError);
}

TEST(Recordset, MovesThroughTheRowsAndStopsAtTheEnd) {
    auto rs = threeRows();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.eof());
    EXPECT_FALSE(rs.empty());

    enum Move { First, Last, Next };
    struct Step {
        Move move;
        const char* codice;  // nullptr: no current row
    };
    // Starting on A, two Next reach C, a third passes the end, and a fourth stays past it. First
    // and Last then return to A and C even from past the end.
    const Step steps[] = {
        {Next, "B"}, {Next, "C"}, {Next, nullptr}, {Next, nullptr}, {First, "A"}, {Last, "C"}, {Next, nullptr},
    };
    int at = 0;
    for (const auto& s : steps) {
        switch (s.move) {
        case First: rs.moveFirst(); break;
        case Last: rs.moveLast(); break;
        case Next: rs.moveNext(); break;
        }
        EXPECT_EQ(rs.eof(), s.codice == nullptr) << "step " << at;
        if (s.codice) EXPECT_EQ(rs.field("CODICE"), Value(s.codice)) << "step " << at;
        else EXPECT_THROW(rs.field("codice"), basic::RuntimeError) << "step " << at;
        ++at;
    }
}

}  // namespace
