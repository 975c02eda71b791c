#include "headless_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ranges>
#include <system_error>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/ini_text.h"
#include "shell/startup.h"
#include "storage/working_database.h"

#include "pause_point.h"
#include "resolved_path.h"
#include "system_cause.h"
#include "temporary_folder.h"

namespace headless {

namespace fs = std::filesystem;

namespace {

std::pair<std::string, std::string> splitTarget(const std::string& argument) {
    auto blank = argument.find(' ');
    if (blank == std::string::npos) return {argument, ""};
    return {argument.substr(0, blank), argument.substr(blank + 1)};
}

// The folder the program reads in a PATH line of the file, "" when it
// reads none or an empty one (it then takes the user's data folder): the
// file's bytes as the program decodes them (a byte-order mark before the
// first line is no part of its key), its lines as the program splits them,
// the last PATH line the one in force.
std::string pathRead(const std::string& ini) {
    std::string path;
    for (const session::RigaIni& line : session::righeIni(session::testoDelFileIni(ini).testo))
        if (line.chiave == "PATH") path = line.valore;
    return path;
}

// Whether the statement only reads: a SELECT, which cannot change the file.
// Told by its first word, as a statement that names a missing table cannot
// be compiled to ask the engine; any other (WITH may lead to a change) is
// run as a write.
bool onlyReads(const std::string& statement) {
    const std::string text = basic::trim(statement);
    const auto end = std::ranges::find_if(text, [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); });
    return basic::upper(std::string_view(text.begin(), end)) == "SELECT";
}

// Writes the program's init.ini whole, or refuses the script: a file cut
// short (the disk full) would start the program on the defaults, that is
// on the user's own database.
void writeInitIni(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    for (std::size_t written = 0; error == 0 && written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return;
    ::unlink(file.c_str());
    throw CommandError("init.ini non scritto in " + file.parent_path().string() + " (" + systemCause(error) + ")");
}

}  // namespace

Program::OwnFolder::OwnFolder() {
    std::error_code error;
    startedIn_ = fs::current_path(error);
    if (error) throw CommandError("la cartella di avvio non esiste più");
    NewFolder made = makeTemporaryFolder("korvane-headless-");
    if (made.path.empty()) throw CommandError(made.refusal);
    path_ = std::move(made.path);
    fs::current_path(path_);
    pausePoint("folder");
}

Program::OwnFolder::~OwnFolder() {
    std::error_code ignored;
    fs::current_path(startedIn_, ignored);
    fs::remove_all(path_, ignored);
}

void Program::refuseUserDatabase(const fs::path& database) const {
    const fs::path file = resolvedAsFarAsPossible(folder_.path() / database);
    // The runner's own folder is never the user's, wherever it lies.
    if (within(file, resolvedAsFarAsPossible(folder_.path()))) return;
    // The user's data folder as a program started where the runner was
    // started takes it by default. Without HOME and XDG_DATA_HOME that is
    // the very folder it was started in, where it keeps its database: the
    // files there are the user's, the folders below it not (else a runner
    // started in / would refuse every database).
    const std::string dataFolder = session::defaultDataFolder();
    const fs::path userFolder = resolvedAsFarAsPossible(folder_.startedIn() / dataFolder);
    const bool theUsers =
        fs::path(dataFolder).lexically_normal() == "." ? file.parent_path() == userFolder : within(file, userFolder);
    if (theUsers)
        throw CommandError("il database è nella cartella dei dati dell'utente, dove gli script non lavorano: " +
                           database.string());
}

Program::Program(const Options& options) {
    std::string ini;
    for (const auto& l : options.iniLines) ini += l + "\n";
    const bool pathGiven = !pathRead(ini).empty();
    // Last, so that it is the PATH in force after an empty one.
    if (!pathGiven) ini += "PATH=" + folder_.path().string() + "/\n";
    if (options.database != "fresh") {
        fs::path given = fs::absolute(folder_.startedIn() / options.database);
        if (given.extension() != ".sqlite") throw CommandError("il database deve avere estensione .sqlite");
        ini += "PATH=" + given.parent_path().string() + "/\nDB=" + given.stem().string() + "\n";
    }
    writeInitIni(folder_.path() / "init.ini", ini);
    pausePoint("init.ini");
    // An init.ini whose bytes are no text ends the program before it opens
    // any database.
    const session::TestoIni text = session::testoDelFileIni(ini);
    if (text.rigaIlleggibile == 0) {
        const session::Config planned = session::parseIni(text.testo);
        const std::string database = planned.PATH + planned.DB + ".sqlite";
        refuseUserDatabase(database);
        // In its own folder the headless program makes the database itself,
        // as the program makes it (creaDaModello), so it starts without the
        // message of a database just created; a PATH of the caller's, or a
        // name the copy fails on, sees the program's own start.
        if (options.database == "fresh" && !pathGiven) {
            std::error_code error;
            if (!fs::exists(options.templateDatabase, error))
                throw CommandError(
                    std::string(error ? "database di partenza non raggiungibile: " : "database di partenza assente: ") +
                    options.templateDatabase);
            try {
                storage::creaDaModello(options.templateDatabase, database);
            } catch (const std::exception&) {
                // Nothing was made: the program's start tells the user why.
            }
            pausePoint("database");
        }
    }

    basic::setDecimalSeparator(options.decimalSeparator);
    // A new run of the program: a session of its own.
    session_ = std::make_unique<session::Session>(options.edition);
    forms::app().setMessagePort(options.port ? options.port : std::make_shared<forms::QueueMessagePort>());
    shell::StartOptions start;
    start.iniFolders = {folder_.path().string()};
    start.templateDatabase = options.templateDatabase;
    forms::app().runEvent([&] { shell::startProgram(start); });
    pausePoint("program");
}

Program::~Program() {
    script_.close();
    session_.reset();
}

const std::vector<Program::Action>& Program::actionTable() {
    static const std::vector<Action> table{
        {"menu", [](Program& p, const std::string& caption) { p.menu(caption); }},
        {"answer", [](Program& p, const std::string& text) { p.answer(text, false); }},
        {"confirm", [](Program& p, const std::string& text) { p.answer(text, true); }},
        {"set",
         [](Program& p, const std::string& argument) {
             auto [target, text] = splitTarget(argument);
             forms::userType(p.control(target), text);
         }},
        {"enter", [](Program& p, const std::string& target) { forms::userKey(p.control(target), forms::keyEnter); }},
        {"click", [](Program& p, const std::string& target) { forms::userClick(p.control(target)); }},
        {"dblclick", [](Program& p, const std::string& target) { forms::userDblClick(p.control(target)); }},
        {"pick", [](Program& p, const std::string& argument) { p.pick(argument); }},
        {"close", [](Program& p, const std::string& window) { forms::userClose(p.openWindow(window)); }},
        {"sql",
         [](Program& p, const std::string& statement) {
             // A read runs as a read, so that a refusal is told as one.
             if (onlyReads(statement)) p.connessioneScript().query(statement);
             else p.connessioneScript().execute(statement);
         }},
    };
    return table;
}

bool Program::isAction(const std::string& command) {
    return std::ranges::any_of(actionTable(), [&](const Action& a) { return command == a.word; });
}

std::vector<std::string> Program::actions() {
    std::vector<std::string> words;
    for (const Action& a : actionTable()) words.emplace_back(a.word);
    return words;
}

void Program::act(const std::string& line) {
    auto blank = line.find(' ');
    std::string command = line.substr(0, blank);
    std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    const auto& table = actionTable();
    const auto action = std::ranges::find_if(table, [&](const Action& a) { return command == a.word; });
    if (action == table.end()) throw CommandError("comando sconosciuto: " + command);
    action->run(*this, argument);
}

db::Connection& Program::connessioneScript() {
    // The rows of the sheets are the program's own, on its design connection.
    if (session::designConnectionOpen()) return session::cnn1();
    const std::string file = session::databaseFile();
    // A program that ended at start read no init.ini: the defaults name the
    // user's database.
    refuseUserDatabase(file);
    if (!script_.isOpen() || script_.path() != file || !script_.comeRiaperta()) script_.open(file);
    return script_;
}

forms::Window* Program::mainWindow() const {
    for (forms::Window* w : forms::app().loadedWindows())
        if (w->mdiFrame) return w;
    return nullptr;
}

void Program::menu(const std::string& caption) {
    forms::Window* main = mainWindow();
    if (!main) throw CommandError("finestra principale non aperta");
    forms::Menu* item = forms::findMenu(main->menus, caption);
    if (!item) throw CommandError("menu inesistente: " + caption);
    forms::userMenu(*item);
}

forms::Window& Program::questionWindow() const {
    forms::Window* active = forms::app().activeWindow();
    if (active && active->visible() && active->find("txtResponse")) return *active;
    const std::vector<forms::Window*> windows = forms::app().loadedWindows();
    // The latest loaded question window is the one in front.
    const auto latest = std::find_if(windows.rbegin(), windows.rend(),
                                     [](const forms::Window* w) { return w->visible() && w->find("txtResponse"); });
    if (latest == windows.rend()) throw CommandError("nessuna finestra di domanda aperta");
    return **latest;
}

void Program::answer(const std::string& text, bool confirm) {
    forms::Window& window = questionWindow();
    forms::Control& box = window.control("txtResponse");
    forms::userType(box, text);
    if (confirm) forms::userClick(window.control("cmdConferm"));
    else forms::userKey(box, forms::keyEnter);
}

void Program::pick(const std::string& argument) {
    auto [target, item] = splitTarget(argument);
    forms::Control& c = control(target);
    for (std::size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i] == item) return forms::userPick(c, static_cast<int>(i));
    throw CommandError("voce inesistente: " + item);
}

forms::Window& Program::openWindow(const std::string& name) const {
    forms::Window* w = forms::app().loaded(name);
    if (!w) throw CommandError("finestra non aperta: " + name);
    return *w;
}

forms::Control& Program::control(const std::string& target) const {
    auto dot = target.find('.');
    if (dot == std::string::npos) throw CommandError("atteso FORM.CONTROLLO: " + target);
    forms::Window& window = openWindow(target.substr(0, dot));
    std::string name = target.substr(dot + 1);
    int index = -1;
    if (auto open = name.find('('); open != std::string::npos && name.back() == ')') {
        index = std::atoi(name.substr(open + 1).c_str());
        name = name.substr(0, open);
    }
    forms::Control* c = window.find(name, index);
    if (!c) throw CommandError("controllo inesistente: " + target);
    return *c;
}

}  // namespace headless
