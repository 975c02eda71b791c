#pragma once
// A program of either edition on a database file, as its user drives it in
// the words of the scenario scripts; its message boxes are answered from a
// queue (OK, unless a reply is queued).

#include <memory>
#include <string>
#include <vector>

#include "headless_program.h"
#include "platform/forms/messages.h"
#include "session/session.h"

namespace storagetest {

class ProgramUser {
public:
    // iniLines: the lines of its init.ini beside the database's.
    ProgramUser(session::Edition edition, const std::string& database, std::vector<std::string> iniLines = {});

    // Scenario lines, one a line.
    void act(const std::string& lines);
    // The last message shown, "" for none.
    std::string lastMessage() const;
    // The icon of the last message shown.
    forms::MsgIcon lastIcon() const;

protected:
    session::Edition edition_;
    std::shared_ptr<forms::QueueMessagePort> port_;
    std::unique_ptr<headless::Program> program_;
};

}  // namespace storagetest
