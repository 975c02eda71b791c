/*
 * Raises the design's transport slump loss for fast-hardening CEM I, CEM II/A and CEM II/B
 * cements.
 */
#include "rules/slump_loss.h"

namespace rules {

basic::Integer perdLavFun(const session::DesignState& s) {
    const std::string tipo8 = s.tpoCemento.substr(0, 8);
    if (s.tpoCemento != "CEM I" && tipo8 != "CEM II/A" && tipo8 != "CEM II/B") return s.perdLavSlump;
    int aumento = 0;
    if (s.codCemento == "52.5 R") aumento = 4;
    else if (s.codCemento == "52.5 N" || s.codCemento == "42.5 R") aumento = 2;
    else if (s.codCemento == "42.5 N") aumento = 1;
    return basic::toInteger(static_cast<long long>(s.perdLavSlump) + aumento);
}

}  // namespace rules
