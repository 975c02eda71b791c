#pragma once
// The program without a display, in a folder of its own: its init.ini, a
// fresh copy of the supplied database (or a given one), the edition's
// start-up, and the user's actions in the words of the scenario scripts.
// It never works on the user's own database (one in the user's data
// folder), and its folder goes with it however it ends.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/messages.h"
#include "platform/forms/window.h"
#include "session/session.h"

namespace headless {

// An action that cannot be carried out (no such window, control or item).
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    session::Edition edition = session::Edition::Current;
    char decimalSeparator = ',';
    std::vector<std::string> iniLines;         // without a PATH, or with an empty one, PATH is the program's folder
    std::string database = "fresh";            // "fresh", or a .sqlite file to work on, not the user's
    std::string templateDatabase;              // the supplied database
    std::shared_ptr<forms::MessagePort> port;  // a QueueMessagePort when none
};

class Program {
public:
    explicit Program(const Options& options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // One acting command of the scenario language: menu, answer, confirm,
    // set, enter, click, dblclick, pick, close, sql.
    void act(const std::string& line);
    static bool isAction(const std::string& command);
    // The command words act takes, from the table it runs them by.
    static std::vector<std::string> actions();

    // The question window in front: the active one, else the last opened
    // visible window with an answer box.
    forms::Window& questionWindow() const;
    forms::Window& openWindow(const std::string& name) const;
    // "FORM.CONTROL" or "FORM.CONTROL(3)".
    forms::Control& control(const std::string& target) const;
    forms::Window* mainWindow() const;

    const std::filesystem::path& folder() const { return folder_.path(); }

    // The connection of the sql command and the sql expectations: the
    // program's design connection once it is open, which holds the rows of
    // its sheets; before that one of the script's own, kept open from one to
    // the next, as opening one costs more than most statements, and opened
    // anew when the configured file is another one or a new open would
    // differ.
    db::Connection& connessioneScript();

private:
    // An acting command: its word and what it does with the rest of the line.
    struct Action {
        const char* word;
        void (*run)(Program& program, const std::string& argument);
    };
    static const std::vector<Action>& actionTable();

    // The program's folder in the temporary folder, and the working folder
    // while the program runs: made first, and removed, with the caller's
    // working folder put back, on every way out, a constructor that throws
    // included.
    class OwnFolder {
    public:
        OwnFolder();
        ~OwnFolder();
        OwnFolder(const OwnFolder&) = delete;
        OwnFolder& operator=(const OwnFolder&) = delete;
        const std::filesystem::path& path() const { return path_; }
        // The working folder the program was started in.
        const std::filesystem::path& startedIn() const { return startedIn_; }

    private:
        std::filesystem::path path_;
        std::filesystem::path startedIn_;
    };

    // Refuses a database file in the user's data folder, a relative one
    // taken from the program's folder.
    void refuseUserDatabase(const std::filesystem::path& database) const;

    void menu(const std::string& caption);
    void answer(const std::string& text, bool confirm);
    void pick(const std::string& argument);

    OwnFolder folder_;
    std::unique_ptr<session::Session> session_;
    db::Connection script_;
};

}  // namespace headless
