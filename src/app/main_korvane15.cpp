// Korvane15: the current edition of the concrete mix assistant.

#include "app/run_program.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv, "Korvane15", session::Edition::Current); }
