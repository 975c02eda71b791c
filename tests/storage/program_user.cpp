/*
 * ProgramUser runs a headless Program built from options that carry the edition, database,
 * template and ini lines. The queue message port is handed to the program and also kept here, so
 * lastMessage and lastIcon read back what the program showed.
 */
#include "program_user.h"

#include <sstream>
#include <utility>

#include "support/scratch_database.h"

namespace storagetest {

ProgramUser::ProgramUser(session::Edition edition, const std::string& database, std::vector<std::string> iniLines)
    : edition_(edition), port_(std::make_shared<forms::QueueMessagePort>()) {
    headless::Options options;
    options.iniLines = std::move(iniLines);
    options.edition = edition;
    options.database = database;
    options.templateDatabase = testing_support::templateDatabaseFile();
    options.port = port_;
    program_ = std::make_unique<headless::Program>(options);
}

void ProgramUser::act(const std::string& lines) {
    std::istringstream in(lines);
    // Lines go to the program one at a time, in order. A final newline adds no empty line.
    for (std::string line; std::getline(in, line);) program_->act(line);
}

// Returns "" when nothing has been shown yet, instead of reading back() of an empty list.
std::string ProgramUser::lastMessage() const { return port_->shown().empty() ? "" : port_->shown().back().text; }

forms::MsgIcon ProgramUser::lastIcon() const {
    return port_->shown().empty() ? forms::MsgIcon::None : port_->shown().back().icon;
}

}  // namespace storagetest
