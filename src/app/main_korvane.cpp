// Korvane: the earlier edition of the concrete mix assistant.

#include "app/run_program.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv, "Korvane", session::Edition::Earlier); }
