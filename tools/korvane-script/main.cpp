// korvane-script FILE.ks (or - for standard input): runs a scenario script.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ending_signals.h"
#include "script_runner.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    scenario::removeOwnFoldersOnEndingSignals();
    if (argc != 2) {
        std::cerr << "uso: korvane-script FILE.ks | -\n";
        return 2;
    }
    std::vector<std::string> lines;
    std::string line;
    std::string file = argv[1];
    std::ifstream in;
    if (file != "-") {
        in.open(file);
        if (!in) {
            std::cerr << "impossibile leggere " << file << "\n";
            return 2;
        }
    }
    std::istream& source = file == "-" ? std::cin : in;
    while (std::getline(source, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const char* templateDb = std::getenv("KORVANE_TEMPLATE_DB");
    std::string templatePath =
        std::filesystem::absolute(templateDb && *templateDb ? std::string(templateDb) : shell::templateBeside(argv[0]))
            .string();
    scenario::Result result = scenario::runScript(lines, templatePath, std::cout);
    return result.failed == 0 && !result.commandFailed ? 0 : 1;
}
