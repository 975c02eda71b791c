#include "edition2014/questions/strength/formwork_2014.h"

#include "platform/forms/application.h"
#include "session/design_state.h"

namespace edition2014 {

void domandaCloruro() { forms::form("frmQuery15b").show(); }

void metodo_15b() {
    session::designState().CloruroVal = session::designState().FormResponse;
    forms::form("frmQuery16").show();
}

ClassiCloruro classiCloruro(bool armatura) {
    return armatura ? ClassiCloruro{"0.20", "0.40"} : ClassiCloruro{"0.10", "0.20"};
}

}  // namespace edition2014
