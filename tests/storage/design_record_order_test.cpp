// Reading a saved row gives the same design whatever order its columns are
// read in: each column into its own field, then what several give together.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "session/connection.h"
#include "session/design_fields.h"
#include "storage/design_record.h"
#include "storage_fixture.h"

namespace storagetest {
namespace {

using session::DesignState;

// A design with everything a row can hold in cylinders (steam curing,
// formwork removal, entrained air, a retarder), and a plain one in cubes.
DesignState design(const Edition& writer, bool full) {
    // The full design keeps every part of completeDesign and uses the writer edition's word for
    // cylinders. The plain one switches to cubes and clears steam curing, the formwork-removal
    // age, the air entrainer and the retarder.
    DesignState s = completeDesign();
    if (full) {
        s.Cubici = writer.cylinders;
        return s;
    }
    s.Cubici = "Cubici";
    s.Vapore = false;
    s.ggScassero = 0;
    s.additivoAerante = false;
    s.ritardante = "";
    return s;
}

// Starts from designBefore and calls each column's leggi in the given order, skipping columns that
// have none. ricava runs once, after every column, for what several columns give together.
DesignState readInOrder(const storage::RigaMix& record, const db::Recordset& row,
                        const std::vector<std::size_t>& order) {
    DesignState state = designBefore();
    const auto columns = record.colonne();
    for (std::size_t i : order)
        if (columns[i].leggi) columns[i].leggi(row.field(std::string(columns[i].nome)), state);
    record.ricava(row, state);
    return state;
}

class DesignRecordOrder : public StorageTest {};

TEST_F(DesignRecordOrder, AnyOrderOfTheColumnsGivesTheSameDesign) {
    for (const Edition& writer : kEditions) {
        for (bool full : {true, false}) {
            // Emptying MIXFILE first leaves the just-inserted row as the only one that SELECT *
            // returns.
            session::cnn1().execute("DELETE FROM MIXFILE");
            const DesignState saved = design(writer, full);
            writer.record().inserisci(session::cnn1(), "MIXFILE", saved, storage::Scopo::salvataggio);
            const db::Recordset row = session::cnn1().query("SELECT * FROM MIXFILE");
            for (const Edition& reader : kEditions) {
                SCOPED_TRACE(std::string("row of the ") + writer.name + " edition in " + saved.Cubici +
                             ", read by the " + reader.name);
                DesignState expected = designBefore();
                // The record's own leggi, in its usual column order, gives the design that every
                // other order must match.
                reader.record().leggi(row, expected);

                std::vector<std::size_t> order(reader.record().colonne().size());
                std::iota(order.begin(), order.end(), 0);
                std::vector<std::pair<std::string, std::vector<std::size_t>>> orders = {
                    {"reverse", {order.rbegin(), order.rend()}}};
                // Each seed shuffles the permutation left by the one before, not the identity.
                // Because the generator is seeded, the same 20 orders come back on every run.
                for (unsigned seed = 1; seed <= 20; ++seed) {
                    std::mt19937 random(seed);
                    std::shuffle(order.begin(), order.end(), random);
                    orders.emplace_back("seed " + std::to_string(seed), order);
                }
                for (const auto& [what, o] : orders) {
                    const DesignState read = readInOrder(reader.record(), row, o);
                    // Every design field is compared, not just the ones the record carries; the
                    // order's label names the failing order.
                    for (const session::FieldRef& field : session::designFields())
                        EXPECT_EQ(field.get(read), field.get(expected)) << what << ": " << field.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace storagetest
