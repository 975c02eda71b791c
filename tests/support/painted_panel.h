#pragma once
// The summary panel as the program shows it after a step: painted from the
// design state (a test that writes lines outside an event reads them here).

#include "panel/summary_panel.h"
#include "session/design_state.h"

namespace testing_support {

inline panel::frmSfondo& pannelloDipinto() {
    panel::frmSfondo& pannello = panel::sfondo();
    pannello.mostra(session::designState());
    return pannello;
}

}  // namespace testing_support
