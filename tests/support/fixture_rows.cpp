/*
 * Fills tpCemento with straight-line strength curves and sets up a new cubes design;
 * writeStrengthCurves puts the four shared 28-day curves first and hands them all to
 * writeLinearCurves.
 */
#include "support/fixture_rows.h"

#include <cmath>
#include <vector>

namespace testing_support {

void writeLinearCurves(db::Connection& conn, std::span<const LinearCurve> curves) {
    conn.begin();
    for (const LinearCurve& c : curves) {
        // An integer counter from 20 to 80 gives 61 rows a curve, each ratio computed afresh as k
        // / 100 instead of summed in steps.
        for (int k = 20; k <= 80; ++k) {
            const double ratio = k / 100.0;
            // Rounding to three decimals drops floating residue: "42.5 N" at 0.57 computes 95 −
            // 56.99999999999999 = 38.00000000000001, stored as 38.
            conn.execute("INSERT INTO tpCemento VALUES ('GEN', ?, ?, ?, ?)",
                         {c.cementClass, c.days, ratio, std::round((c.offset - c.slope * ratio) * 1000) / 1000});
        }
    }
    conn.commit();
}

void writeStrengthCurves(db::Connection& conn, std::span<const LinearCurve> ownCurves) {
    std::vector<LinearCurve> curves = {
        {"42.5 R", 28, kOffset425R, 100},
        {"42.5 N", 28, kOffset425N, 100},
        {"32.5 N", 28, kOffset325N, 100},
        {"52.5 R", 28, kOffset525R, 100},
    };
    // The fixture's own curves are written after the shared ones.
    curves.insert(curves.end(), ownCurves.begin(), ownCurves.end());
    writeLinearCurves(conn, curves);
}

session::DesignState& newCubesDesign() {
    session::DesignState& s = session::designState();
    // The global design state is replaced, not a copy, so the returned reference is what the
    // session sees.
    s = session::nuovoProgetto(session::DesignState{});
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
    return s;
}

}  // namespace testing_support
