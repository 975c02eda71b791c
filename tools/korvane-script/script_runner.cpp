/*
 * Runs a scenario script line by line through a Runner that gathers settings, starts the headless
 * program on the first command that needs it, and checks expectations against the program's state.
 * The runner's own commands come from one table; any other word goes, with its whole line, to
 * Program::act. Edition, locale, database and ini lines count only before the start, as start
 * copies them into the Options once. Readings and control properties are found by tables too, and
 * words() lists all three tables, so the language's vocabulary stays in step with what runs.
 */
#include "script_runner.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "headless_program.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/reports/document.h"
#include "session/config.h"
#include "session/design_fields.h"
#include "session/session.h"

namespace scenario {

namespace {

// A command that cannot run; the script stops there.
using headless::CommandError;

// Turns the two characters backslash and r in a script value into a carriage return; shown does
// the reverse for printing, so a value with line breaks stays on one output line.
std::string unescape(const std::string& value) { return basic::replaceAll(value, "\\r", "\r"); }
std::string shown(const std::string& value) { return basic::replaceAll(value, "\r", "\\r"); }

class Runner {
public:
    Runner(std::string templateDatabase, std::ostream& out) : template_(std::move(templateDatabase)), out_(out) {}
    // Destroys the program, whose folder goes with it, when the runner goes.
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
            // Out as each command runs: a reader gone ends the runner at this
            // write (SIGPIPE), before its next command.
            out_.flush();
        }
        // A failed command counts as one more failure: 3 passed, 1 failed expectation and a
        // stopped command print "3 passed, 2 failed".
        out_ << result_.passed << " passed, " << result_.failed + (result_.commandFailed ? 1 : 0) << " failed\n";
    }

    Result result() const { return result_; }

    static Words words() {
        Words words;
        for (const Command& c : commandTable()) words.commands.emplace_back(c.word);
        for (std::string& action : headless::Program::actions()) words.commands.push_back(std::move(action));
        for (const Reading& r : readingTable()) words.readings.emplace_back(r.word);
        for (const Property& p : propertyTable()) words.properties.emplace_back(p.name);
        return words;
    }

private:
    // A command of the runner's own: its word, whether it belongs before the
    // program starts, and what it does with the rest of the line. Every other
    // command is one of the program's actions.
    struct Command {
        const char* word;
        // True for settings that start copies into the Options, which cannot change afterwards.
        bool beforeStart;
        void (Runner::*run)(const std::string& argument);
    };
    static const std::vector<Command>& commandTable() {
        static const std::vector<Command> table{
            {"edition", true, &Runner::edition},   {"locale", true, &Runner::locale},
            {"database", true, &Runner::database}, {"ini", true, &Runner::ini},
            {"reply", false, &Runner::reply},      {"expect", false, &Runner::expect},
            {"dump", false, &Runner::dump},
        };
        return table;
    }

    // Splits at the first blank: "set Form.Name hello world" gives the command set; runner
    // commands get the rest, program actions the whole line.
    void execute(const std::string& line) {
        auto blank = line.find(' ');
        std::string command = line.substr(0, blank);
        std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);

        const auto& commands = commandTable();
        const auto own = std::ranges::find_if(commands, [&](const Command& c) { return command == c.word; });
        // Any word not in the table belongs to the program, which must be running before it can
        // act.
        if (own == commands.end()) {
            start();
            if (!headless::Program::isAction(command)) throw CommandError("comando sconosciuto: " + command);
            return program_->act(line);
        }
        // Once the program has started its Options are fixed, so a setting then is refused rather
        // than ignored.
        if (own->beforeStart && started_) throw CommandError(command + " dopo l'avvio del programma");
        // reply, expect and dump need the program, so they start it; hence port_ and program_ are
        // set in every reading.
        if (!own->beforeStart) start();
        (this->*own->run)(argument);
    }

    void edition(const std::string& argument) {
        if (argument == "current") edition_ = session::Edition::Current;
        else if (argument == "earlier") edition_ = session::Edition::Earlier;
        else throw CommandError("edizione sconosciuta: " + argument);
    }
    void locale(const std::string& argument) {
        if (argument == "it") separator_ = ',';
        else if (argument == "c") separator_ = '.';
        else throw CommandError("locale sconosciuto: " + argument);
    }
    void database(const std::string& argument) { database_ = argument; }
    void ini(const std::string& argument) { iniLines_.push_back(argument); }

    void start() {
        if (started_) return;
        started_ = true;
        headless::Options options;
        options.edition = edition_;
        options.decimalSeparator = separator_;
        options.iniLines = iniLines_;
        options.database = database_;
        options.templateDatabase = template_;
        // The port is shared: the program shows messages through it, reply queues answers in it,
        // and lastMessage reads what it has shown.
        port_ = std::make_shared<forms::QueueMessagePort>();
        options.port = port_;
        program_ = std::make_unique<headless::Program>(options);
    }

    void finish() {
        // Destroying the program here removes its folder; resetting started_ lets a later command
        // start it anew.
        program_.reset();
        started_ = false;
    }

    void reply(const std::string& answer) {
        // Queues an answer on the port; only Yes, No and OK are accepted.
        if (answer == "Yes") port_->queue(forms::MsgResult::Yes);
        else if (answer == "No") port_->queue(forms::MsgResult::No);
        else if (answer == "OK") port_->queue(forms::MsgResult::OK);
        else throw CommandError("risposta sconosciuta: " + answer);
    }

    // "LHS = VALUE" (equal) or "LHS ~ TEXT" (contains): split at the first
    // operator, after sql at the last.
    void expect(const std::string& argument) {
        // For sql the split is at the last operator, so one inside the statement stays in it: "sql
        // SELECT n FROM t WHERE k = 2 = 7" expects 7; other expectations split at the first, so
        // "F.C.Text = a ~ b" expects "a ~ b".
        const bool isSql = argument.rfind("sql ", 0) == 0;
        std::size_t at = std::string::npos;
        for (const char* op : {" = ", " ~ "}) {
            const std::size_t found = isSql ? argument.rfind(op) : argument.find(op);
            if (found != std::string::npos && (at == std::string::npos || (isSql ? found > at : found < at)))
                at = found;
        }
        if (at == std::string::npos) throw CommandError("atteso LHS = VALORE oppure LHS ~ TESTO");
        // at points at the blank before the operator, so at + 1 is the operator and at + 3 is
        // where the value starts.
        const bool contains = argument[at + 1] == '~';
        std::string lhs = argument.substr(0, at);
        std::string expected = unescape(argument.substr(at + 3));
        std::string actual = evaluate(lhs);
        const std::string line = lhs + (contains ? " ~ " : " = ") + shown(expected);
        if (contains ? actual.find(expected) != std::string::npos : actual == expected) {
            ++result_.passed;
            out_ << "ok " << line << "\n";
        } else {
            ++result_.failed;
            out_ << "FAIL " << line << " (actual: " << shown(actual) << ")\n";
        }
    }

    static std::string boolText(bool b) { return b ? "True" : "False"; }

    // What an expectation reads by its first word, given the rest.
    struct Reading {
        const char* word;
        std::string (Runner::*read)(const std::string& rest) const;
    };
    static const std::vector<Reading>& readingTable() {
        static const std::vector<Reading> table{
            {"message", &Runner::lastMessage}, {"open", &Runner::isOpen},       {"config", &Runner::configValue},
            {"sql", &Runner::sqlValue},        {"report", &Runner::reportText},
        };
        return table;
    }

    // A reading by its first word; else a design field (FIELD or
    // frmMDI.FIELD) or a control's property (FORM.CONTROL.PROPERTY).
    std::string evaluate(const std::string& lhs) const {
        // The first word picks a reading, which gets what follows the blank: "open frmMain" calls
        // isOpen with frmMain.
        const auto blank = lhs.find(' ');
        const std::string word = lhs.substr(0, blank);
        const auto& readings = readingTable();
        const auto reading = std::ranges::find_if(readings, [&](const Reading& r) { return word == r.word; });
        if (reading != readings.end())
            return (this->*reading->read)(blank == std::string::npos ? "" : lhs.substr(blank + 1));
        // The frmMDI. prefix is dropped, so "frmMDI.X" and "X" read the same design field; this is
        // checked before the control form.
        if (lhs.rfind("frmMDI.", 0) == 0) return designField(lhs.substr(7));
        if (lhs.find('.') == std::string::npos) return designField(lhs);
        // The last dot separates control from property: "F.Combo(3).Text" gives the control
        // F.Combo(3) and the property Text.
        auto last = lhs.rfind('.');
        const forms::Control& c = program_->control(lhs.substr(0, last));
        const std::string name = lhs.substr(last + 1);
        const auto& properties = propertyTable();
        const auto property = std::ranges::find_if(properties, [&](const Property& p) { return name == p.name; });
        if (property == properties.end()) throw CommandError("proprietà sconosciuta: " + name);
        return property->read(c);
    }

    std::string lastMessage(const std::string& /*rest*/) const {
        return port_->shown().empty() ? "" : port_->shown().back().text;
    }

    std::string isOpen(const std::string& window) const {
        // A window that is not loaded reads False, and so does a loaded hidden one.
        const forms::Window* w = forms::app().loaded(window);
        return boolText(w && w->visible());
    }

    std::string configValue(const std::string& key) const {
        // Only PATH, DB and DEBUG can be read, DEBUG as True or False.
        if (key == "PATH") return session::config().PATH;
        if (key == "DB") return session::config().DB;
        if (key == "DEBUG") return boolText(session::config().DEBUG);
        throw CommandError("chiave sconosciuta: " + key);
    }

    // A property of a control an expectation reads.
    struct Property {
        const char* name;
        std::string (*read)(const forms::Control& control);
    };
    static const std::vector<Property>& propertyTable() {
        static const std::vector<Property> table{
            {"Caption", [](const forms::Control& c) { return c.caption; }},
            {"Text", [](const forms::Control& c) { return c.text(); }},
            {"Visible", [](const forms::Control& c) { return boolText(c.visible); }},
            {"Enabled", [](const forms::Control& c) { return boolText(c.enabled); }},
            {"Value", [](const forms::Control& c) { return boolText(c.value()); }},
            {"Locked", [](const forms::Control& c) { return boolText(c.locked); }},
            {"Items",
             [](const forms::Control& c) {
                 // Joined by index, so that an empty item shows too.
                 std::string items;
                 // For the items a, empty and b this gives "a||b".
                 for (std::size_t i = 0; i < c.items.size(); ++i) items += (i == 0 ? "" : "|") + c.items[i];
                 return items;
             }},
        };
        return table;
    }

    // The text lines of the report that viewer `window` shows, joined by the
    // program's line break.
    std::string reportText(const std::string& window) const {
        // Only the window's first report control counts; if it has no report yet, it reads as
        // empty.
        for (const auto& c : program_->openWindow(window).controls()) {
            if (c->kind() != forms::ControlKind::Report) continue;
            if (!c->report) return "";
            const std::vector<std::string> lines = reports::textLines(*c->report);
            std::string text;
            // A carriage return joins the lines, the same break that unescape makes of \r in an
            // expected value.
            for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r") + lines[i];
            return text;
        }
        throw CommandError("la finestra non mostra un report: " + window);
    }

    static std::string designField(const std::string& name) {
        const session::FieldRef* field = session::findField(name);
        if (!field) throw CommandError("campo inesistente: " + name);
        // findField gives the accessor, and its get reads the current session::designState().
        return field->get(session::designState());
    }

    std::string sqlValue(const std::string& sql) const {
        db::Recordset rows = program_->connessioneScript().query(sql);
        // Only the first column of the first row is read; no rows or no columns read as empty, and
        // NULL reads as the word NULL.
        if (rows.empty() || rows.columns().empty()) return "";
        const db::Value& v = rows.rows().front().front();
        if (v.isNull()) return "NULL";
        // A real goes through numberTextPoint; any other value goes through toText.
        if (v.isReal()) return basic::numberTextPoint(v.toDouble());
        return v.toText();
    }

    void dump(const std::string& /*argument*/) {
        // Every loaded window, hidden ones too, with each control's name, its hidden and disabled
        // marks, and any caption and text.
        for (forms::Window* w : forms::app().loadedWindows()) {
            out_ << "window " << w->name() << (w->visible() ? " (visible)" : " (hidden)") << " \"" << shown(w->caption)
                 << "\"\n";
            for (const auto& c : w->controls()) {
                out_ << "  " << c->qualifiedName() << (c->visible ? "" : " [hidden]")
                     << (c->enabled ? "" : " [disabled]");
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
    // Settings held until start copies them into the Options; the defaults match those of Options.
    session::Edition edition_ = session::Edition::Current;
    char separator_ = ',';
    std::string database_ = "fresh";
    std::vector<std::string> iniLines_;
    std::shared_ptr<forms::QueueMessagePort> port_;
    std::unique_ptr<headless::Program> program_;
};

}  // namespace

Result runScript(const std::vector<std::string>& lines, const std::string& templateDatabase, std::ostream& out) {
    // The result is taken while the runner lives; its destructor then ends the program before
    // runScript returns.
    Runner runner(templateDatabase, out);
    runner.run(lines);
    return runner.result();
}

// Builds the vocabulary from the same tables that execute and evaluate use.
Words words() { return Runner::words(); }

}  // namespace scenario
