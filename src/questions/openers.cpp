/*
 * Each opener shows one fixed window, looked up by name.
 */
#include "questions/openers.h"

#include "platform/forms/application.h"

namespace questions {

void aperturaFinestra13oLumo3() { forms::form("frmQuery13").show(); }
void apeturaFinestra16oLumo05() { forms::form("frmQuery16").show(); }
void aperturaFinestra19oSaltoVaglio() { forms::form("frmQuery19").show(); }

}  // namespace questions
