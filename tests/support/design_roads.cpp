#include "support/design_roads.h"

namespace testing_support {

namespace {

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

std::string stradaFinoAlNome(session::Edition edition) {
    return edition == session::Edition::Current ? kCorrente : kPrecedente;
}

}  // namespace testing_support
