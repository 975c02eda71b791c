/*
 * Runs the program headless for the property tests and turns random play into roads that can be
 * replayed exactly. A Walk builds the program with a WalkPort as its message port and loads a
 * fixed aggregate archive by SQL. asScript writes the same archive into a script, so a road can be
 * replayed from text. Each Step is a command line plus the replies its message boxes got. explore
 * and doRandomly record the replies chosen at random, and play later demands exactly those.
 * observe and savedRows reduce the program's state and its saved tables to text, which
 * firstDifference compares line by line.
 */
#include "properties/design_walk.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "session/design_fields.h"
#include "session/design_state.h"
#include "support/scratch_database.h"
#include "wizard/form_stack.h"

namespace properties {

namespace {

// A sand, and a gravel for every maximum size up to 63 mm, so that a road
// can combine its aggregates whatever size it chose. Cumulative % retained
// on the UNI EN sieves from 160 to 0.075 mm.
std::string archivioAggregati() {
    const char* const setacci[] = {"160", "125", "100", "80", "63", "50", "40",   "32",   "25",   "20",
                                   "16",  "12",  "8",   "4",  "2",  "1",  "0500", "0250", "0125", "0075"};
    std::string colonne, righe;
    for (const char* s : setacci) colonne += std::string(", c") + s;
    // The UNI EN sheet's 14, 10 and 6,3 mm sieves: each retains what the
    // sieve above it does (16, 12 and 8 mm).
    colonne += ", c14, c10, c6p3";
    // Sieves before index primo retain 0 and the rest take the trattenuto values in turn, then 99
    // once these run out. The sand's primo of 13 puts its 5 on the 4 mm sieve and its 97 on 0.075
    // mm. The 63 mm gravel (k 0, primo 4) starts its 5 at 63 mm and has 99 from 20 mm down.
    auto riga = [&](const std::string& codice, const char* nome, int dMax, double finezza, std::size_t primo,
                    std::initializer_list<int> trattenuto) {
        std::vector<int> cumulativi;
        const auto* t = trattenuto.begin();
        for (std::size_t i = 0; i < std::size(setacci); ++i)
            cumulativi.push_back(i < primo ? 0 : t != trattenuto.end() ? *t++ : 99);
        // Indices 10, 11 and 12 are the 16, 12 and 8 mm sieves, copied into c14, c10 and c6p3 in
        // the order colonne lists them.
        for (std::size_t sopra : {10u, 11u, 12u}) cumulativi.push_back(cumulativi[sopra]);
        std::string valori;
        for (int c : cumulativi) valori += ", " + std::to_string(c);
        righe += std::string(righe.empty() ? "" : ", ") + "('" + codice + "', '" + nome + "', 2, 2, " +
                 std::to_string(dMax) + ", 1, " + basic::numberTextPoint(finezza) + ", 2.65" + valori + ")";
    };
    riga("S4", "Sabbia", 4, 3.12, 13, {5, 25, 45, 65, 82, 93, 97});
    const int misure[] = {63, 50, 40, 32, 25, 20, 16, 12, 8};
    for (std::size_t k = 0; k < std::size(misure); ++k)
        riga("G" + std::to_string(misure[k]), "Ghiaia", misure[k], 6.8, 4 + k, {5, 30, 60, 88, 98});
    return "INSERT INTO aggregati (codice, NomeAggregato, TipoVaglio, TipoColonna, dMax, assorbimento, ModFinezza, "
           "massaVolumica" +
           colonne + ") VALUES " + righe;
}

std::string replyWord(forms::MsgResult r) {
    // Any result other than Yes or No is written as OK.
    return r == forms::MsgResult::Yes ? "Yes" : r == forms::MsgResult::No ? "No" : "OK";
}

bool isViewer(const forms::Window& w) { return w.name().rfind("frmStampa", 0) == 0; }

bool shownWindow(const forms::Window& w) { return w.visible() && !w.mdiFrame; }

std::string flag(bool on, const char* name) { return on ? std::string(" ") + name : ""; }

}  // namespace

std::string asScript(const Road& road, session::Edition edition) {
    // The script starts with the same archive insert as the Walk constructor, so a replay sees the
    // same aggregates. Each step's replies are queued on the lines before its command.
    std::string script = edition == session::Edition::Earlier ? "edition earlier\n" : "";
    script += "sql " + archivioAggregati() + "\n";
    for (const Step& s : road) {
        for (forms::MsgResult r : s.replies) script += "reply " + replyWord(r) + "\n";
        script += s.line + "\n";
    }
    return script;
}

forms::MsgResult WalkPort::show(const forms::Message& message) {
    shown_.push_back(message.text);
    // OK-only messages take no queued reply and are not recorded in given_, so a Step's replies
    // count only real questions.
    if (message.buttons == forms::MsgButtons::OK) return forms::MsgResult::OK;
    forms::MsgResult answer;
    if (next_ < queued_.size()) {
        answer = queued_[next_++];
    } else if (random_) {
        // Exploring answers Yes 70 % of the time. Outside exploration, an unqueued question throws
        // instead of being guessed.
        answer = std::bernoulli_distribution(0.7)(*random_) ? forms::MsgResult::Yes : forms::MsgResult::No;
    } else {
        throw forms::UnansweredQuestion(message.text);
    }
    given_.push_back(answer);
    return answer;
}

void WalkPort::queue(const std::vector<forms::MsgResult>& replies) {
    queued_ = replies;
    next_ = 0;
    // Clearing given_ here lets perform read back only the replies of the command that follows.
    given_.clear();
}

std::vector<forms::MsgResult> WalkPort::takeGiven() {
    std::vector<forms::MsgResult> given;
    given.swap(given_);
    queued_.clear();
    next_ = 0;
    return given;
}

Walk::Walk(session::Edition edition) : edition_(edition), port_(std::make_shared<WalkPort>()) {
    headless::Options options;
    options.edition = edition;
    options.templateDatabase = testing_support::templateDatabaseFile();
    options.port = port_;
    program_ = std::make_unique<headless::Program>(options);
    // Must match the insert in asScript, or a road's script would not replay to the same state.
    program_->act("sql " + archivioAggregati());
}

void Walk::perform(Step& step) {
    port_->queue(step.replies);
    program_->act(step.line);
    // The step now holds the replies actually given, in order. When exploring, those include the
    // random ones.
    step.replies = port_->takeGiven();
}

void Walk::play(const Step& step) {
    Step copy = step;
    perform(copy);
    // A command that asks fewer questions than recorded ends here. One that asks more throws
    // earlier from WalkPort::show, since play runs with no random source.
    if (copy.replies.size() != step.replies.size())
        throw headless::CommandError("il passo \"" + step.line + "\" ha posto " + std::to_string(copy.replies.size()) +
                                     " domande invece di " + std::to_string(step.replies.size()));
}

std::optional<Step> Walk::explore(std::mt19937& random) {
    const std::optional<std::string> line = nextAnswer(random);
    if (!line) return std::nullopt;
    return doRandomly(*line, random);
}

Step Walk::doRandomly(const std::string& line, std::mt19937& random) {
    Step step{line, {}};
    // Random answers are on only for this one command and are turned off before returning, so
    // later play calls must replay the recorded replies exactly.
    port_->explore(&random);
    perform(step);
    port_->explore(nullptr);
    return step;
}

std::optional<std::string> Walk::anyControlAction(std::mt19937& random, bool ostile) const {
    std::vector<std::string> actions;
    for (const forms::Window* w : forms::app().loadedWindows()) {
        // Disabled windows are skipped whole, along with hidden ones and the MDI frame.
        if (!w->visible() || w->mdiFrame || !w->enabled) continue;
        for (const auto& c : w->controls()) {
            if (!c->visible || !c->enabled) continue;
            const std::string target = w->name() + "." + c->qualifiedName();
            switch (c->kind()) {
            case forms::ControlKind::TextBox:
                if (c->locked) break;
                // Unlocked text boxes get a value (hostile or plain "1") and, as a separate
                // action, an Enter. Every listed item becomes its own pick action.
                actions.push_back("set " + target + " " + (ostile ? hostileText(random) : "1"));
                actions.push_back("enter " + target);
                break;
            case forms::ControlKind::CommandButton:
            case forms::ControlKind::CheckBox: actions.push_back("click " + target); break;
            case forms::ControlKind::OptionButton:
                actions.push_back("click " + target);
                actions.push_back("dblclick " + target);
                break;
            case forms::ControlKind::ListBox:
            case forms::ControlKind::ComboBox:
                for (const std::string& item : c->items) actions.push_back("pick " + target + " " + item);
                break;
            default: break;
            }
        }
    }
    if (actions.empty()) return std::nullopt;
    return actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(random)];
}

bool Walk::leaves(const std::string& line) const {
    // A "close" command always counts as leaving. A click counts only when its control's caption
    // is Esci, and a click on an unknown control counts as not leaving.
    if (line.rfind("close ", 0) == 0) return true;
    if (line.rfind("click ", 0) != 0) return false;
    try {
        return program_->control(line.substr(6)).caption == "Esci";
    } catch (const headless::CommandError&) {
        return false;
    }
}

std::string hostileText(std::mt19937& random) {
    static const std::string testi[] = {
        "",
        "   ",
        std::string(10000, '7'),
        std::string(10000, 'x'),
        std::string(400, '9'),
        "-" + std::string(400, '9'),
        "\u6570\u5b57 \u03a9\u03bc\u03ad\u03b3\u03b1",
        "\t\x01\x1b\x7f",
        "'; DROP TABLE MIXFILE; --",
        "\"citato\" 'apice'",
        "1e309",
        "-1e309",
        "NaN",
        "inf",
        "0x1F",
        "99999999999999999999",
        "-0",
        "3,5,7",
        "1.2.3",
        "-32769",
        "32768",
        "\xef\xbc\x91\xef\xbc\x92",
    };
    // Each text of the fixed list is equally likely. The list holds empty, blank, very long,
    // out-of-range numeric, non-ASCII and quoted inputs.
    return testi[std::uniform_int_distribution<std::size_t>(0, std::size(testi) - 1)(random)];
}

bool Walk::back() {
    const std::optional<std::string> line = backStep();
    // Back is played with no queued replies, so if the click raises a question, play throws.
    if (line) play({*line, {}});
    return line.has_value();
}

std::optional<std::string> Walk::backStep() const {
    const Observation now = observe();
    if (!now.canGoBack) return std::nullopt;
    return "click " + now.front + ".cmdBack";
}

std::optional<std::string> Walk::exitStep() const {
    const Observation now = observe();
    if (now.front.empty()) return std::nullopt;
    // A front window without the control cdmEsc offers no exit step.
    if (!program_->openWindow(now.front).find("cdmEsc")) return std::nullopt;
    return "click " + now.front + ".cdmEsc";
}

std::optional<std::string> Walk::nextAnswer(std::mt19937& random) {
    // Visible print viewers are closed before anything else, and an open aggregate picker is
    // confirmed, before any question is answered.
    for (forms::Window* w : forms::app().loadedWindows())
        if (w->visible() && isViewer(*w)) return "close " + w->name();

    if (const forms::Window* picker = forms::app().loaded("frmElencoAggregatiSel"); picker && picker->visible())
        return "click frmElencoAggregatiSel.cmdConferm";

    forms::Window* front = nullptr;
    try {
        front = &program_->questionWindow();
    } catch (const headless::CommandError&) {
        // Without a question window the road has ended.
        return std::nullopt;
    }
    const std::string& code = session::designState().TabForm;
    // The after-mix menu: the design is complete.
    if (code == "28") return std::nullopt;
    // The counter allows 13 answers in a row on the same window. The 14th consecutive call on it
    // ends the road, so a window that keeps refusing answers cannot loop.
    if (front->name() == lastFront_) {
        if (++sameFront_ > 12) return std::nullopt;
    } else {
        lastFront_ = front->name();
        sameFront_ = 0;
    }

    const std::string name = front->name();
    std::vector<std::string> actions;
    bool caselle = false;
    for (const auto& c : front->controls()) {
        if (!c->visible || !c->enabled) continue;
        // Option buttons are named by plain name, while check boxes use the qualified name. Any
        // visible check box also adds a cmdConferm click.
        if (c->kind() == forms::ControlKind::OptionButton) actions.push_back("dblclick " + name + "." + c->name());
        if (c->kind() == forms::ControlKind::CheckBox) {
            caselle = true;
            actions.push_back("click " + name + "." + c->qualifiedName());
        }
    }
    if (caselle) actions.push_back("click " + name + ".cmdConferm");
    const forms::Control* box = front->find("txtResponse");
    // Typed answers are offered only when the window has no option or check box to use and its
    // txtResponse is enabled.
    if (actions.empty() && box && box->enabled) {
        // Mostly what the window's texts offer (its bounds, its letter
        // codes), and the answers of the windows that take a name, a code,
        // a density or nothing.
        std::vector<std::string> testi{"", "N", "S", "2", "2,65", "PROVA", "S4", "G20"};
        // On window code 27 each aggregate code is added twice, making those answers likelier.
        if (code == "27")
            for (const char* codice : {"S4", "G8", "G12", "G16", "G25", "G32", "G40", "G50", "G63"})
                testi.insert(testi.end(), 2, codice);
        static const std::regex offerto(R"(\d+(?:[.,]\d+)?|\b[A-Z]{1,2}\d?\b)");
        for (const auto& c : front->controls()) {
            if (c->kind() != forms::ControlKind::Label || !c->visible) continue;
            for (std::sregex_iterator m(c->caption.begin(), c->caption.end(), offerto), end; m != end; ++m) {
                // As written (exact-text answers) and with the comma users type.
                std::string t = m->str();
                // Every match is added twice as written and twice with commas. A caption "0.40"
                // gives two "0.40" and two "0,40", while "37" simply gets four copies.
                testi.insert(testi.end(), 2, t);
                std::replace(t.begin(), t.end(), '.', ',');
                testi.insert(testi.end(), 2, t);
            }
        }
        for (const std::string& t : testi) {
            // Each candidate text is offered both as answer and as confirm.
            actions.push_back("answer " + t);
            actions.push_back("confirm " + t);
        }
    }
    if (actions.empty()) return std::nullopt;
    return actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(random)];
}

Observation Walk::observe() const {
    Observation o;
    std::ostringstream out;
    const session::DesignState& state = session::designState();
    for (const session::FieldRef& f : session::designFields())
        out << "state " << f.name << " = " << f.get(state) << "\n";
    o.depth = wizard::contaForm();
    out << "stack " << o.depth << "\n";
    for (const forms::Window* w : forms::app().loadedWindows()) {
        if (!shownWindow(*w)) continue;
        out << "window " << w->name() << "\n";
        // Viewer windows add only their name, not their controls.
        if (isViewer(*w)) continue;
        for (const auto& c : w->controls()) {
            out << "  " << w->name() << "." << c->qualifiedName() << flag(c->visible, "visible")
                << flag(c->enabled, "enabled") << flag(c->value(), "on") << " caption=[" << c->caption << "] text=["
                << c->text() << "] index=" << c->listIndex();
            for (const auto& item : c->items) out << " |" << item;
            out << "\n";
        }
    }
    o.text = out.str();
    try {
        forms::Window& front = program_->questionWindow();
        o.front = front.name();
        const forms::Control* back = front.find("cmdBack");
        // Back counts only when it is usable and the stack is not empty. Without a question
        // window, front and canGoBack keep Observation's defaults.
        o.canGoBack = back && back->visible && back->enabled && o.depth > 0;
    } catch (const headless::CommandError&) {}
    return o;
}

std::string Walk::frontQuestion() const {
    try {
        return program_->questionWindow().name();
    } catch (const headless::CommandError&) {
        return "";
    }
}

std::string Walk::savedRows() const {
    db::Connection& connection = program_->connessioneScript();
    std::ostringstream out;
    for (const char* table : {"MIXFILE", "stampa", "dosaggi", "Grafico", "DatiFinali", "MisceleSalvate"}) {
        const db::Recordset rows = connection.query(std::string("SELECT * FROM ") + table);
        for (const auto& row : rows.rows()) {
            out << table;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const std::string& column = rows.columns()[i];
                // The column is matched case-insensitively, so "Id" and "id" are skipped as well.
                if (basic::upper(column) == "ID") continue;  // counters differ between runs
                // NULL is written as the word NULL, keeping it apart from an empty text.
                out << " " << column << "=" << (row[i].isNull() ? "NULL" : row[i].toText());
            }
            out << "\n";
        }
    }
    return out.str();
}

std::vector<std::string> Walk::firstRow(const std::string& sql) const {
    const db::Recordset rows = program_->connessioneScript().query(sql);
    std::vector<std::string> texts;
    // A query with no rows gives an empty vector.
    if (rows.empty()) return texts;
    for (const db::Value& value : rows.rows().front()) texts.push_back(value.toText());
    return texts;
}

db::Recordset Walk::rows(const std::string& sql) const { return program_->connessioneScript().query(sql); }

std::string Walk::integrityCheck() const {
    db::Connection& connection = program_->connessioneScript();
    const db::Recordset rows = connection.query("PRAGMA integrity_check");
    // SQLite answers "ok" for a sound database. An empty result gives "".
    return rows.empty() ? "" : rows.rows().front().front().toText();
}

std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "";
        if (!ha || !hb || la != lb)
            return "line " + std::to_string(line) + "\n  straight: " + (ha ? la : "<end>") +
                   "\n  now:      " + (hb ? lb : "<end>");
    }
}

}  // namespace properties
