#include "edition2014/questions/setup/setup_2014.h"

#include "questions/setup/setup_answers.h"

namespace edition2014 {

namespace {

using questions::PassoVapore;

constexpr PassoVapore prestagionatura[] = {
    {"1", "1", "t: meno di 1 ", "t: meno di 1 "},
    {"2", "2", "t: 1 - 2 ", "t: 1 - 2 "},
    {"3", "3", "t: più di 2 ", "t: più di 2 "},
};

// The stored text of the rate 16 - 25 has one blank more than the panel's.
constexpr PassoVapore riscaldamento[] = {
    {"1", "10", "v:  6 - 15 ", "v:  6 - 15 "},
    {"2", "20", "v:  16 - 25 ", "v: 16 - 25 "},
    {"3", "30", "v: 26 - 35 ", "v: 26 - 35 "},
};

}  // namespace

void risposta2() { questions::risposta2("Struttura Armata", "Struttura Precompressa"); }

void risposta3V() { questions::risposta3V(prestagionatura); }

void risposta3VX() { questions::risposta3VX(riscaldamento); }

}  // namespace edition2014
