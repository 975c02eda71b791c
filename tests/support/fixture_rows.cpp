#include "support/fixture_rows.h"

#include <cmath>

namespace testing_support {

void writeLinearCurves(db::Connection& conn, std::span<const LinearCurve> curves) {
    conn.begin();
    for (const LinearCurve& c : curves) {
        for (int k = 20; k <= 80; ++k) {
            const double ratio = k / 100.0;
            conn.execute("INSERT INTO tpCemento VALUES ('GEN', ?, ?, ?, ?)",
                         {c.cementClass, c.days, ratio, std::round((c.offset - c.slope * ratio) * 1000) / 1000});
        }
    }
    conn.commit();
}

session::DesignState& newCubesDesign() {
    session::DesignState& s = session::designState();
    s = session::nuovoProgetto(session::DesignState{});
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
    return s;
}

}  // namespace testing_support
