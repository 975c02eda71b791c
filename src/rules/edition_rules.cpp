/*
 * Keeps this run's edition rules in a part of the current session, first set to
 * RipristinaAcRckSel, ricalcolaSfondoACA, listaClassi and ConvRFck; the returned reference lets
 * start-up code replace them.
 */
#include "rules/edition_rules.h"

#include "rules/exposure_requirements.h"
#include "rules/mix_quantities.h"
#include "rules/strength_classes.h"
#include "session/session.h"

namespace rules {

namespace {

struct RegoleInUso {
    RegoleEdizione regole{RipristinaAcRckSel, ricalcolaSfondoACA, listaClassi, ConvRFck};
};

}  // namespace

RegoleEdizione& regoleEdizione() { return session::Session::current().parte<RegoleInUso>().regole; }

}  // namespace rules
