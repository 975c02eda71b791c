#include "script_runner.h"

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

        if (command == "edition")
            return preamble(command, [&] {
                if (argument == "current") edition_ = session::Edition::Current;
                else if (argument == "earlier") edition_ = session::Edition::Earlier;
                else throw CommandError("edizione sconosciuta: " + argument);
            });
        if (command == "locale")
            return preamble(command, [&] {
                if (argument == "it") separator_ = ',';
                else if (argument == "c") separator_ = '.';
                else throw CommandError("locale sconosciuto: " + argument);
            });
        if (command == "database") return preamble(command, [&] { database_ = argument; });
        if (command == "ini") return preamble(command, [&] { iniLines_.push_back(argument); });

        start();
        if (headless::Program::isAction(command)) return program_->act(line);
        if (command == "reply") return reply(argument);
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
        headless::Options options;
        options.edition = edition_;
        options.decimalSeparator = separator_;
        options.iniLines = iniLines_;
        options.database = database_;
        options.templateDatabase = template_;
        port_ = std::make_shared<forms::QueueMessagePort>();
        options.port = port_;
        program_ = std::make_unique<headless::Program>(options);
    }

    void finish() {
        program_.reset();
        started_ = false;
    }

    void reply(const std::string& answer) {
        if (answer == "Yes") port_->queue(forms::MsgResult::Yes);
        else if (answer == "No") port_->queue(forms::MsgResult::No);
        else if (answer == "OK") port_->queue(forms::MsgResult::OK);
        else throw CommandError("risposta sconosciuta: " + answer);
    }

    // "LHS = VALUE" (equal) or "LHS ~ TEXT" (contains): split at the first
    // operator, after sql at the last.
    void expect(const std::string& argument) {
        const bool isSql = argument.rfind("sql ", 0) == 0;
        std::size_t at = std::string::npos;
        for (const char* op : {" = ", " ~ "}) {
            const std::size_t found = isSql ? argument.rfind(op) : argument.find(op);
            if (found != std::string::npos && (at == std::string::npos || (isSql ? found > at : found < at)))
                at = found;
        }
        if (at == std::string::npos) throw CommandError("atteso LHS = VALORE oppure LHS ~ TESTO");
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

    std::string evaluate(const std::string& lhs) const {
        if (lhs == "message") return port_->shown().empty() ? "" : port_->shown().back().text;
        if (lhs.rfind("open ", 0) == 0) {
            forms::Window* w = forms::app().loaded(lhs.substr(5));
            return boolText(w && w->visible());
        }
        if (lhs == "config PATH") return session::config().PATH;
        if (lhs == "config DB") return session::config().DB;
        if (lhs == "config DEBUG") return boolText(session::config().DEBUG);
        if (lhs.rfind("sql ", 0) == 0) return sqlValue(lhs.substr(4));
        if (lhs.rfind("report ", 0) == 0) return reportText(program_->openWindow(lhs.substr(7)));
        if (lhs.rfind("frmMDI.", 0) == 0) return designField(lhs.substr(7));
        if (lhs.find('.') == std::string::npos) return designField(lhs);
        auto last = lhs.rfind('.');
        forms::Control& c = program_->control(lhs.substr(0, last));
        std::string property = lhs.substr(last + 1);
        if (property == "Caption") return c.caption;
        if (property == "Text") return c.text();
        if (property == "Visible") return boolText(c.visible);
        if (property == "Enabled") return boolText(c.enabled);
        if (property == "Value") return boolText(c.value());
        if (property == "Locked") return boolText(c.locked);
        if (property == "Items") {
            // Joined by index, so that an empty item shows too.
            std::string items;
            for (std::size_t i = 0; i < c.items.size(); ++i) items += (i == 0 ? "" : "|") + c.items[i];
            return items;
        }
        throw CommandError("proprietà sconosciuta: " + property);
    }

    // The text lines of the report the window's viewer shows, joined by
    // the program's line break.
    static std::string reportText(const forms::Window& window) {
        for (const auto& c : window.controls()) {
            if (c->kind() != forms::ControlKind::Report) continue;
            if (!c->report) return "";
            const std::vector<std::string> lines = reports::textLines(*c->report);
            std::string text;
            for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r") + lines[i];
            return text;
        }
        throw CommandError("la finestra non mostra un report: " + window.name());
    }

    static std::string designField(const std::string& name) {
        const session::FieldRef* field = session::findField(name);
        if (!field) throw CommandError("campo inesistente: " + name);
        return field->get(session::designState());
    }

    std::string sqlValue(const std::string& sql) const {
        db::Recordset rows = program_->connessioneScript().query(sql);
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
    session::Edition edition_ = session::Edition::Current;
    char separator_ = ',';
    std::string database_ = "fresh";
    std::vector<std::string> iniLines_;
    std::shared_ptr<forms::QueueMessagePort> port_;
    std::unique_ptr<headless::Program> program_;
};

}  // namespace

Result runScript(const std::vector<std::string>& lines, const std::string& templateDatabase, std::ostream& out) {
    Runner runner(templateDatabase, out);
    runner.run(lines);
    return runner.result();
}

}  // namespace scenario
