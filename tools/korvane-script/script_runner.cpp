#include "script_runner.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "shell/config.h"
#include "shell/design_fields.h"
#include "shell/startup.h"
#include "shell/working_database.h"

namespace scenario {

namespace fs = std::filesystem;

namespace {

// A command that cannot run; the script stops there.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string unescape(const std::string& value) { return basic::replaceAll(value, "\\r", "\r"); }
std::string shown(const std::string& value) { return basic::replaceAll(value, "\r", "\\r"); }

class Runner {
public:
    Runner(std::string templateDatabase, std::ostream& out) : template_(std::move(templateDatabase)), out_(out) {}
    ~Runner() { finish(); }

    void run(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.empty() || line[0] == '#') continue;
            try {
                execute(line);
            } catch (const std::exception& error) {
                out_ << "FAIL line " << (i + 1) << ": " << line << " (" << error.what() << ")\n";
                result_.commandFailed = true;
                break;
            }
        }
        out_ << result_.passed << " passed, " << result_.failed + (result_.commandFailed ? 1 : 0) << " failed\n";
    }

    Result result() const { return result_; }

private:
    void execute(const std::string& line) {
        auto blank = line.find(' ');
        std::string command = line.substr(0, blank);
        std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);

        if (command == "edition") return preamble(command, [&] {
            if (argument == "current") edition_ = shell::Edition::Current;
            else if (argument == "earlier") edition_ = shell::Edition::Earlier;
            else throw CommandError("edizione sconosciuta: " + argument);
        });
        if (command == "locale") return preamble(command, [&] {
            if (argument == "it") separator_ = ',';
            else if (argument == "c") separator_ = '.';
            else throw CommandError("locale sconosciuto: " + argument);
        });
        if (command == "database") return preamble(command, [&] { database_ = argument; });
        if (command == "ini") return preamble(command, [&] { iniLines_.push_back(argument); });

        start();
        if (command == "menu") return menu(argument);
        if (command == "answer") return answer(argument, false);
        if (command == "confirm") return answer(argument, true);
        if (command == "set") {
            auto [target, text] = splitTarget(argument);
            return forms::userType(control(target), text);
        }
        if (command == "enter") return forms::userKey(control(argument), forms::keyEnter);
        if (command == "click") return forms::userClick(control(argument));
        if (command == "dblclick") return forms::userDblClick(control(argument));
        if (command == "pick") return pick(argument);
        if (command == "reply") return reply(argument);
        if (command == "close") return forms::userClose(openWindow(argument));
        if (command == "expect") return expect(argument);
        if (command == "dump") return dump();
        throw CommandError("comando sconosciuto: " + command);
    }

    template <class F> void preamble(const std::string& command, F&& apply) {
        if (started_) throw CommandError(command + " dopo l'avvio del programma");
        apply();
    }

    void start() {
        if (started_) return;
        started_ = true;
        std::string pattern = (fs::temp_directory_path() / "korvane-script-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw CommandError("cartella temporanea non creata");
        folder_ = pattern;
        previousFolder_ = fs::current_path();
        fs::current_path(folder_);

        std::string ini;
        for (const auto& l : iniLines_) ini += l + "\n";
        if (!hasPathLine()) ini += "PATH=" + folder_.string() + "/\n";
        if (database_ != "fresh") {
            fs::path given = fs::absolute(previousFolder_ / database_);
            if (given.extension() != ".sqlite") throw CommandError("il database deve avere estensione .sqlite");
            ini += "PATH=" + given.parent_path().string() + "/\nDB=" + given.stem().string() + "\n";
        }
        std::ofstream(folder_ / "init.ini") << ini;
        // In its own folder the runner puts the copy there itself, so the
        // script starts without the message of a database just created; a
        // script that names the folder, or a name the copy fails on, sees
        // the program's own start.
        if (database_ == "fresh" && !hasPathLine()) {
            if (!fs::exists(template_)) throw CommandError("database di partenza assente: " + template_);
            const shell::Config planned = shell::parseIni(ini);
            try {
                shell::copiaModello(template_, planned.PATH + planned.DB + ".sqlite");
            } catch (const std::system_error&) {
                // The program's start tells the user why.
            }
        }

        basic::setDecimalSeparator(separator_);
        forms::app().reset();
        port_ = std::make_shared<forms::QueueMessagePort>();
        forms::app().setMessagePort(port_);
        shell::StartOptions options;
        options.edition = edition_;
        options.iniFolders = {folder_.string()};
        options.templateDatabase = template_;
        forms::app().runEvent([&] { shell::startProgram(options); });
    }

    bool hasPathLine() const {
        for (const auto& l : iniLines_)
            if (basic::upper(basic::parteSinistra(basic::trim(l), "=")) == "PATH") return true;
        return false;
    }

    void finish() {
        if (!started_) return;
        forms::app().reset();
        std::error_code ignored;
        fs::current_path(previousFolder_, ignored);
        fs::remove_all(folder_, ignored);
        started_ = false;
    }

    forms::Window* mainWindow() const {
        for (forms::Window* w : forms::app().loadedWindows())
            if (w->mdiFrame) return w;
        return nullptr;
    }

    void menu(const std::string& caption) {
        forms::Window* main = mainWindow();
        if (!main) throw CommandError("finestra principale non aperta");
        forms::Menu* item = forms::findMenu(main->menus, caption);
        if (!item) throw CommandError("menu inesistente: " + caption);
        forms::userMenu(*item);
    }

    forms::Window& questionWindow() const {
        forms::Window* active = forms::app().activeWindow();
        if (active && active->visible() && active->find("txtResponse")) return *active;
        auto windows = forms::app().loadedWindows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if ((*it)->visible() && (*it)->find("txtResponse")) return **it;
        throw CommandError("nessuna finestra di domanda aperta");
    }

    void answer(const std::string& text, bool confirm) {
        forms::Window& window = questionWindow();
        forms::Control& box = window.control("txtResponse");
        forms::userType(box, text);
        if (confirm) forms::userClick(window.control("cmdConferm"));
        else forms::userKey(box, forms::keyEnter);
    }

    void pick(const std::string& argument) {
        auto [target, item] = splitTarget(argument);
        forms::Control& c = control(target);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            if (c.items[i] == item) return forms::userPick(c, static_cast<int>(i));
        throw CommandError("voce inesistente: " + item);
    }

    void reply(const std::string& answer) {
        if (answer == "Yes") port_->queue(forms::MsgResult::Yes);
        else if (answer == "No") port_->queue(forms::MsgResult::No);
        else if (answer == "OK") port_->queue(forms::MsgResult::OK);
        else throw CommandError("risposta sconosciuta: " + answer);
    }

    static std::pair<std::string, std::string> splitTarget(const std::string& argument) {
        auto blank = argument.find(' ');
        if (blank == std::string::npos) return {argument, ""};
        return {argument.substr(0, blank), argument.substr(blank + 1)};
    }

    forms::Window& openWindow(const std::string& name) const {
        forms::Window* w = forms::app().loaded(name);
        if (!w) throw CommandError("finestra non aperta: " + name);
        return *w;
    }

    // "FORM.CONTROL" or "FORM.CONTROL(3)".
    forms::Control& control(const std::string& target) const {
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

    void expect(const std::string& argument) {
        bool isSql = argument.rfind("sql ", 0) == 0;
        auto at = isSql ? argument.rfind(" = ") : argument.find(" = ");
        if (at == std::string::npos) throw CommandError("atteso LHS = VALORE");
        std::string lhs = argument.substr(0, at);
        std::string expected = unescape(argument.substr(at + 3));
        std::string actual = evaluate(lhs);
        if (actual == expected) {
            ++result_.passed;
            out_ << "ok " << lhs << " = " << shown(expected) << "\n";
        } else {
            ++result_.failed;
            out_ << "FAIL " << lhs << " = " << shown(expected) << " (actual: " << shown(actual) << ")\n";
        }
    }

    static std::string boolText(bool b) { return b ? "True" : "False"; }

    std::string evaluate(const std::string& lhs) const {
        if (lhs == "message") return port_->shown().empty() ? "" : port_->shown().back().text;
        if (lhs.rfind("open ", 0) == 0) {
            forms::Window* w = forms::app().loaded(lhs.substr(5));
            return boolText(w && w->visible());
        }
        if (lhs == "config PATH") return shell::config().PATH;
        if (lhs == "config DB") return shell::config().DB;
        if (lhs == "config DEBUG") return boolText(shell::config().DEBUG);
        if (lhs.rfind("sql ", 0) == 0) return sqlValue(lhs.substr(4));
        if (lhs.rfind("frmMDI.", 0) == 0) return designField(lhs.substr(7));
        if (lhs.find('.') == std::string::npos) return designField(lhs);
        auto last = lhs.rfind('.');
        forms::Control& c = control(lhs.substr(0, last));
        std::string property = lhs.substr(last + 1);
        if (property == "Caption") return c.caption;
        if (property == "Text") return c.text();
        if (property == "Visible") return boolText(c.visible);
        if (property == "Enabled") return boolText(c.enabled);
        if (property == "Value") return boolText(c.value());
        if (property == "Locked") return boolText(c.locked);
        if (property == "Items") {
            std::string items;
            for (const auto& item : c.items) items += (items.empty() ? "" : "|") + item;
            return items;
        }
        throw CommandError("proprietà sconosciuta: " + property);
    }

    static std::string designField(const std::string& name) {
        const shell::FieldRef* field = shell::findField(name);
        if (!field) throw CommandError("campo inesistente: " + name);
        return field->get(shell::designState());
    }

    static std::string sqlValue(const std::string& sql) {
        db::Connection connection;
        connection.open(shell::databaseFile());
        db::Recordset rows = connection.query(sql);
        if (rows.empty() || rows.columns().empty()) return "";
        const db::Value& v = rows.rows().front().front();
        if (v.isNull()) return "NULL";
        if (v.isReal()) return basic::numberTextPoint(v.toDouble());
        return v.toText();
    }

    void dump() const {
        for (forms::Window* w : forms::app().loadedWindows()) {
            out_ << "window " << w->name() << (w->visible() ? " (visible)" : " (hidden)") << " \"" << shown(w->caption)
                 << "\"\n";
            for (const auto& c : w->controls()) {
                out_ << "  " << c->qualifiedName() << (c->visible ? "" : " [hidden]") << (c->enabled ? "" : " [disabled]");
                if (!c->caption.empty()) out_ << " caption=\"" << shown(c->caption) << "\"";
                if (!c->text().empty()) out_ << " text=\"" << shown(c->text()) << "\"";
                out_ << "\n";
            }
        }
    }

    std::string template_;
    std::ostream& out_;
    Result result_;
    bool started_ = false;
    shell::Edition edition_ = shell::Edition::Current;
    char separator_ = ',';
    std::string database_ = "fresh";
    std::vector<std::string> iniLines_;
    fs::path folder_;
    fs::path previousFolder_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

} // namespace

Result runScript(const std::vector<std::string>& lines, const std::string& templateDatabase, std::ostream& out) {
    Runner runner(templateDatabase, out);
    runner.run(lines);
    return runner.result();
}

} // namespace scenario
