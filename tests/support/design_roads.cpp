/*
 * Holds the two editions' scripted roads up to the design's name and the statement that stores
 * their aggregates; stradaFinoAlNome picks the road by edition.
 */
#include "support/design_roads.h"

namespace testing_support {

namespace {

// The two roads differ after the exposure class: this one double-clicks optScelta4 in
// frmQuery1B_X_F, where the previous one answers N and then 0.20.
const char* const kCorrente = R"(menu Nuovo
answer 1
answer 1
answer 2
answer 1
answer 30
answer A
answer S
answer XC
answer xc2
dblclick frmQuery1B_X_F.optScelta4
answer N
answer N
answer N
answer 4
answer 3
answer 6
answer 2
answer 20
answer 1
answer N
answer 2,65)";

const char* const kPrecedente = R"(menu Nuovo
answer 1
answer 1
answer 2
answer 1
answer 30
answer A
answer S
answer XC
answer XC2
answer N
answer N
answer N
answer N
answer 0.20
answer 4
answer 3
answer 3
answer 20
answer 1
answer N
answer 2,65)";

}  // namespace

// Each row gives thirty-one values, in the order of the thirty-one columns; G20's c14, c10 and
// c6p3 repeat its c16, c12 and c8 (30, 60, 88), while S4's are 0.
const char* const kAggregatiDellaStrada =
    "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, TipoColonna, dMax, assorbimento, ModFinezza, "
    "massaVolumica, c160, c125, c100, c80, c63, c50, c40, c32, c25, c20, c16, c12, c8, c4, c2, c1, c0500, "
    "c0250, c0125, c0075, c14, c10, c6p3) VALUES "
    "('S4', 'Sabbia', 2, 2, 4, 1.2, 3.12, 2.65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 25, 45, 65, 82, 93, "
    "97, 0, 0, 0), ('G20', 'Ghiaia', 2, 2, 20, 0.8, 6.8, 2.7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 30, 60, 88, 98, "
    "99, 99, 99, 99, 99, 99, 30, 60, 88);";

std::string stradaFinoAlNome(session::Edition edition) {
    // Any edition other than Current gets the previous road.
    return edition == session::Edition::Current ? kCorrente : kPrecedente;
}

}  // namespace testing_support
