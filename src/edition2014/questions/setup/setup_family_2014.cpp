/*
 * Overlays the set-up family's codes 2, 3_V and 3_V_X with this edition's answers, which store its
 * own structure and steam-cycle texts.
 */
#include "edition2014/questions/setup/setup_family_2014.h"

#include <array>

#include "edition2014/questions/setup/setup_2014.h"
#include "wizard/dispatch_table.h"

namespace edition2014 {

namespace {

constexpr std::array codici{
    wizard::Codice{"2", risposta2},
    wizard::Codice{"3_V", risposta3V},
    wizard::Codice{"3_V_X", risposta3VX},
};

}  // namespace

void registraFamigliaImpostazione2014() { wizard::sovrapponiCodici(codici); }

}  // namespace edition2014
