// make-template-db OUT.sqlite schema.sql REFERENCE_DIR HELP_DIR
//
// Builds the database that the programs copy on first start.

#include <exception>
#include <iostream>

#include "template_builder.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make-template-db OUT.sqlite schema.sql REFERENCE_DIR HELP_DIR\n";
        return 2;
    }
    try {
        buildTemplate(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "make-template-db: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
