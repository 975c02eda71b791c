// Completed designs answered at random, in both editions, read as the user
// reads them: the summary sheet, the grading chart, the after-mix sheets,
// the batch sheet, the summary panel and the rows the design left. A
// printed design agrees with itself: its water divided by its binder is its
// ratio, its cement and addition add up to its binder, and every place
// prints the same water, binder, ratio and mass of each aggregate. And it
// certifies and doses what it makes: a cylinder design's strength is a
// class pair its mix reaches and its elastic moduli are those of the pair,
// a class asked (the exposure class's minimum or the strength requested)
// above the class certified is said at the mix and on the summary sheet,
// and only then, the aggregate masses add up to the design's aggregates,
// and each admixture's kg are its dose of the cement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "edition2014/mix/design_row.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "properties/design_walk.h"
#include "properties/walk_settings.h"
#include "session/design_state.h"
#include "storage/design_record.h"
#include "support/open_window.h"

namespace properties {
namespace {

using Lines = std::vector<std::string>;

// The figures of a mix as one place prints them; an addition of nullopt
// where the place prints none.
struct Figures {
    double acqua = 0;
    double legante = 0;
    double rapporto = 0;
    std::optional<double> cemento, aggiunta;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
    out << "water " << f.acqua << ", binder " << f.legante << ", ratio " << f.rapporto;
    if (f.cemento) out << ", cement " << *f.cemento;
    if (f.aggiunta) out << ", addition " << *f.aggiunta;
    return out;
}

// A printed number: its leading figure, with the decimal comma.
double figure(const std::string& text) { return basic::valComma(basic::trim(text)); }

Lines reportLines(const forms::Window& viewer) {
    for (const auto& c : viewer.controls())
        if (c->report) return reports::textLines(*c->report);
    return {};
}

// The line after the first line equal to `caption`, "" when there is none.
std::string after(const Lines& lines, const std::string& caption, std::size_t skip = 1) {
    for (std::size_t i = 0; i + skip < lines.size(); ++i)
        if (lines[i] == caption) return lines[i + skip];
    return "";
}

bool has(const Lines& lines, const std::string& caption) {
    return std::find(lines.begin(), lines.end(), caption) != lines.end();
}

// The value after the first caption that begins with `start`.
std::optional<std::string> afterStart(const Lines& lines, const std::string& start) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return lines[i + 1];
    return std::nullopt;
}

const char* const kAggiunte[] = {"Ceneri volanti", "Fumo di silice"};

// The codes of the walks' archive: the sand S4 and a gravel G<size> of each
// size.
bool isAggregateCode(const std::string& text) {
    return text == "S4" || (text.size() > 1 && text[0] == 'G' &&
                            std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Cement, addition and binder as a sheet lists them: the binder line with
// an addition, else the cement line alone.
void leggiLegante(const Lines& lines, Figures& f) {
    if (const std::optional<std::string> cemento = afterStart(lines, "Cemento")) f.cemento = figure(*cemento);
    for (const char* aggiunta : kAggiunte)
        if (has(lines, aggiunta)) f.aggiunta = figure(after(lines, aggiunta));
    f.legante = f.aggiunta ? figure(after(lines, "Legante (cemento + aggiunta)")) : f.cemento.value_or(0);
}

std::string rapportoCaption(const Lines& lines) {
    for (const char* caption : {"Rapporto acqua/cemento", "Rapporto acqua/legante"})
        if (has(lines, caption)) return caption;
    return "";
}

Figures summaryFigures(const Lines& lines) {
    Figures f;
    f.acqua = figure(after(lines, "Acqua"));
    leggiLegante(lines, f);
    f.rapporto = figure(after(lines, rapportoCaption(lines)));
    return f;
}

// The chart's header: the ratio, water, binder and aggregates under their
// four captions.
Figures chartFigures(const Lines& lines, const std::string& ratioCaption) {
    Figures f;
    f.rapporto = figure(after(lines, ratioCaption, 4));
    f.acqua = figure(after(lines, ratioCaption, 5));
    f.legante = figure(after(lines, ratioCaption, 6));
    return f;
}

using Masses = std::map<std::string, double>;

// The mass of each aggregate in the rows of a table, from the line after
// `header` on: each row is its code, then `width` cells, the mass last;
// the rows end at the first code that is no aggregate's.
Masses aggregateMasses(const Lines& lines, const std::string& header, std::size_t width) {
    Masses masses;
    auto at = std::find(lines.begin(), lines.end(), header);
    if (at == lines.end()) return masses;
    for (auto row = at + 1; lines.end() - row > static_cast<std::ptrdiff_t>(width); row += width + 1) {
        if (!isAggregateCode(*row)) break;
        masses[*row] = figure(*(row + static_cast<std::ptrdiff_t>(width)));
    }
    return masses;
}

std::ostream& operator<<(std::ostream& out, const Masses& masses) {
    for (const auto& [code, mass] : masses) out << code << " " << mass << "; ";
    return out;
}

Figures batchFigures(const Lines& lines) {
    Figures f;
    f.acqua = figure(after(lines, "Acqua di progetto"));
    leggiLegante(lines, f);
    return f;
}

std::string caption(const char* window, const char* label) {
    const forms::Window* w = forms::app().loaded(window);
    const forms::Control* c = w ? w->find(label) : nullptr;
    return c && c->visible ? c->caption : "";
}

// "Acqua : 210 kg/mc", "Cemento : 378 kg/mc", "CV = 109 kg/mc",
// "<==  (a/c)min  = 0,43": the figure after the label's sign.
double panelFigure(const char* label, char sign) {
    const std::string text = caption("frmSfondo", label);
    const std::size_t at = text.rfind(sign);
    return at == std::string::npos ? 0 : figure(text.substr(at + 1));
}

Figures panelFigures() {
    Figures f;
    f.acqua = panelFigure("lblAcqua", ':');
    f.cemento = panelFigure("lblVolCemento", ':');
    if (!caption("frmSfondo", "lblCV").empty()) f.aggiunta = panelFigure("lblCV", '=');
    f.legante = *f.cemento + f.aggiunta.value_or(0);
    f.rapporto = panelFigure("lblACMin", '=');
    return f;
}

std::optional<Figures> rowFigures(const Walk& walk, const std::string& table) {
    const std::vector<std::string> row = walk.firstRow("SELECT acqua, cemento, rapportoAC FROM " + table);
    if (row.empty()) return std::nullopt;
    return Figures{figure(row[0]), figure(row[1]), figure(row[2]), std::nullopt, std::nullopt};
}

// The masses a sheet of the after-mix menu shows, and its total.
struct SheetMasses {
    std::vector<double> masses;
    double total = 0;
};

SheetMasses sheetMasses(const char* sheet) {
    SheetMasses shown;
    for (int r = 1; r <= 6; ++r)
        if (const std::string mass = caption(sheet, ("lblqtAggregato" + std::to_string(r)).c_str()); !mass.empty())
            shown.masses.push_back(figure(mass));
    shown.total = figure(caption(sheet, "lblqtAggregatoTot"));
    return shown;
}

// What the design is and reaches, as the design state holds it when its
// summary sheet is printed.
struct Design {
    bool cylinders = false;
    double kDelta = 0;
    double aggregates = 0;
    std::optional<double> curveStrength;        // the 28-day curve at the printed ratio, cube
    std::optional<double> rck, fck;             // the print row
    double panelStrength = 0;                   // "fck*: 32 N/mm²" on the summary panel
    double secantModulus = 0, modulusAt28 = 0;  // the summary sheet
    // The classes asked as the summary sheet prints them, 0 where none:
    // the strength requested (Rck, or fck for cylinders) and the exposure
    // class's minimum (Rck).
    double requested = 0, classMinimum = 0;
    bool sheetSaysNotReached = false;  // a line of the summary sheet
    bool mixSaidNotReached = false;    // a message shown on the way
};

// What a completed design printed, gathered along its road.
struct Printed {
    Lines summary, chart, batch;
    Figures panel;
    std::optional<Figures> mixfile, stampa, dosaggi;
    Design design;
    std::optional<SheetMasses> moistureSheet, customSheet;
    db::Recordset saved;  // the design's MIXFILE row
};

// The curve each mineral addition (CenereOFumo 1 to 4) works on: a class of
// the generic cement and the factor its strengths count; with no addition
// the curve is the design's own cement class.
struct AdditionCurve {
    const char* cementClass;
    double factor;
};
const std::map<basic::Integer, AdditionCurve> kAdditionCurves{
    {1, {"42.5 N", 1}}, {2, {"32.5 N", 1}}, {3, {"52.5 R", 1}}, {4, {"52.5 R", 1.3}}};

// What entrained air leaves of a strength: 80 % in the current edition, 85 %
// in the earlier one.
double keptWithAir(session::Edition edition) { return edition == session::Edition::Earlier ? 0.85 : 0.8; }

// The strength of the design's curve at the ratio, lowered for entrained
// air, as a cube strength.
std::optional<double> curveStrength(const Walk& walk, double ratio, session::Edition edition) {
    const session::DesignState& state = session::designState();
    const auto addition = kAdditionCurves.find(state.CenereOFumo);
    const bool withAddition = addition != kAdditionCurves.end();
    const std::vector<std::string> row =
        walk.firstRow("SELECT vaRck FROM tpCemento WHERE deCemento = 'GEN' AND ccCemento = '" +
                      (withAddition ? std::string(addition->second.cementClass) : state.codCemento) +
                      "' AND ggStagionatura = 28 AND coAcquaCemento >= " + basic::numberTextPoint(ratio) +
                      " ORDER BY coAcquaCemento LIMIT 1");
    if (row.empty()) return std::nullopt;
    const double strength = figure(row[0]) * (withAddition ? addition->second.factor : 1);
    return state.additivoAerante ? strength * keptWithAir(edition) : strength;
}

bool says(const std::vector<std::string>& texts, const std::string& words) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

Design designOf(Walk& walk, const Lines& summary, session::Edition edition) {
    const session::DesignState& state = session::designState();
    const bool cylinders = session::provini(state) == session::Provini::cilindri;
    Design d{cylinders,
             state.kDelta,
             double(state.qtAggregato),
             curveStrength(walk, summaryFigures(summary).rapporto, edition),
             std::nullopt,
             std::nullopt,
             panelFigure("lblRckFinale", ':'),
             figure(after(summary, "Modulo elastico secante")),
             figure(after(summary, "Modulo elastico a 28 giorni")),
             figure(after(summary, cylinders ? "Resistenza caratteristica richiesta fck"
                                             : "Resistenza caratteristica richiesta Rck")),
             figure(after(summary, "Resistenza minima della classe (Rck)")),
             says(summary, "non raggiunta"),
             says(walk.port().shown(), "non raggiunge")};
    const std::vector<std::string> row = walk.firstRow("SELECT rckFinale, fck FROM stampa");
    if (!row.empty()) {
        d.rck = figure(row[0]);
        d.fck = figure(row[1]);
    }
    return d;
}

std::optional<std::string> shownViewer() {
    for (const forms::Window* w : forms::app().loadedWindows())
        if (w->visible() && w->name().rfind("frmStampa", 0) == 0) return w->name();
    return std::nullopt;
}

// From Nuovo to the batch sheet: answers at random, but a name for the
// design, its aggregate details, mostly the sieve series of the archive,
// the sand and the gravel of the design's size and, after the chart, the
// batch sheet.
Printed completeADesign(Walk& walk, Road& road, std::mt19937& random, session::Edition edition) {
    Printed printed;
    auto act = [&](const std::string& line) { road.push_back(walk.doRandomly(line, random)); };
    act("menu Nuovo");
    for (int n = 0; n < 250 && printed.batch.empty(); ++n) {
        if (const std::optional<std::string> viewer = shownViewer()) {
            const Lines lines = reportLines(testing_support::aperta(*viewer));
            if (viewer->rfind("frmStampaVapore", 0) == 0 && printed.summary.empty()) {
                printed.summary = lines;
                printed.panel = panelFigures();
                printed.mixfile = rowFigures(walk, "MIXFILE");
                printed.stampa = rowFigures(walk, "stampa");
                printed.design = designOf(walk, lines, edition);
                printed.saved = walk.rows("SELECT * FROM MIXFILE");
            } else if (viewer->rfind("frmStampaGrafico", 0) == 0) {
                printed.chart = lines;
            } else if (viewer->rfind("frmStampaUmidita", 0) == 0) {
                printed.batch = lines;
                const std::vector<std::string> row =
                    walk.firstRow("SELECT Acqua, Cemento FROM dosaggi WHERE Acqua IS NOT NULL");
                if (!row.empty())
                    printed.dosaggi = Figures{figure(row[0]), figure(row[1]), 0, std::nullopt, std::nullopt};
            }
            act("close " + *viewer);
            continue;
        }
        if (const forms::Window* sheet = forms::app().loaded("frmQuery29"); sheet && sheet->visible()) {
            printed.moistureSheet = sheetMasses("frmQuery29");
            act("click frmQuery29.cmdConferm");
            continue;
        }
        const session::DesignState& state = session::designState();
        const std::string code = walk.frontQuestion().empty() ? "" : state.TabForm;
        if (code == "22") act("answer PROVA");
        else if (code == "23") act("answer S");
        // The archive holds aggregates of the UNI EN series (mostly that one
        // is chosen), two of them (a sand and a gravel).
        else if (code == "26" || (code == "19" && std::bernoulli_distribution(0.8)(random))) act("answer 2");
        else if (code == "27")
            act(state.contaAggregati <= 1 ? "answer S4" : "answer G" + basic::numberText(state.dMax));
        else if (code == "28") act("answer 4");
        else if (const std::optional<std::string> line = walk.nextAnswer(random)) act(*line);
        else break;
    }
    // Back at the after-mix menu: the custom combination's sheet.
    if (!printed.batch.empty() && walk.frontQuestion() == "frmQuery28") {
        act("answer 3");
        printed.customSheet = sheetMasses("frmQuery30");
    }
    return printed;
}

// A cylinder strength is 0.8 of the cube strength.
constexpr double kCylinderPerCube = 0.8;

// The cube/cylinder class pairs of each edition, in the order the
// conversion reads them: a cylinder class goes back to the cube class of
// its first pair (the earlier edition's fck 55 to Rck 67, not 70).
using ClassPairs = std::vector<std::pair<double, double>>;
const ClassPairs kCurrentPairs{{10, 8},  {15, 12}, {20, 16}, {25, 20}, {30, 25},  {35, 28},
                               {37, 30}, {40, 32}, {45, 35}, {50, 40}, {55, 45},  {60, 50},
                               {67, 55}, {75, 60}, {85, 70}, {95, 80}, {105, 90}, {115, 100}};
const ClassPairs kEarlierPairs{{10, 8},  {15, 12}, {20, 16}, {25, 20}, {30, 25},  {35, 28},  {37, 30},
                               {40, 32}, {45, 35}, {50, 40}, {55, 45}, {60, 50},  {67, 55},  {70, 55},
                               {75, 60}, {85, 70}, {90, 75}, {95, 80}, {105, 90}, {115, 100}};

const ClassPairs& classPairs(session::Edition edition) {
    return edition == session::Edition::Earlier ? kEarlierPairs : kCurrentPairs;
}

std::optional<double> cubeOf(const ClassPairs& pairs, double cylinder) {
    for (const auto& [cube, cyl] : pairs)
        if (cyl == cylinder) return cube;
    return std::nullopt;
}

std::optional<double> cylinderOf(const ClassPairs& pairs, double cube) {
    for (const auto& [c, cylinder] : pairs)
        if (c == cube) return cylinder;
    return std::nullopt;
}

bool sameRatio(double a, double b) { return std::round(a * 100) == std::round(b * 100); }

// Everything the design printed against what its summary sheet printed.
std::string disagreements(const Printed& p) {
    std::ostringstream out;
    const Figures s = summaryFigures(p.summary);
    if (s.legante <= 0 || !sameRatio(s.acqua / s.legante, s.rapporto))
        out << "summary sheet: water / binder is not the ratio: " << s << "\n";
    auto sums = [&](const char* where, const Figures& f) {
        if (f.aggiunta && *f.cemento + *f.aggiunta != f.legante)
            out << where << ": cement and addition do not add up to the binder: " << f << "\n";
    };
    sums("summary sheet", s);
    auto same = [&](const char* where, const Figures& f, bool withRatio) {
        if (f.acqua != s.acqua || f.legante != s.legante || (withRatio && !sameRatio(f.rapporto, s.rapporto)))
            out << where << " prints " << f << "; the summary sheet " << s << "\n";
    };
    same("panel", p.panel, true);
    if (p.panel.aggiunta.has_value() != s.aggiunta.has_value())
        out << "panel and summary sheet disagree on the addition\n";
    if (p.mixfile) same("MIXFILE", *p.mixfile, true);
    if (p.stampa) same("stampa", *p.stampa, true);
    else out << "no stampa row\n";
    if (!p.chart.empty()) {
        const std::string words = rapportoCaption(p.summary);
        if (!has(p.chart, words)) out << "the chart header does not say \"" << words << "\"\n";
        else same("chart header", chartFigures(p.chart, words), true);
    }
    if (!p.batch.empty()) {
        const Figures b = batchFigures(p.batch);
        sums("batch sheet", b);
        same("batch sheet", b, false);
        // No moisture is typed: the masses to weigh are the s.s.a. masses.
        if (!p.chart.empty()) {
            const Masses chart = aggregateMasses(p.chart, "Peso in kg/m³", 4);
            const Masses batch = aggregateMasses(p.batch, "Massa da pesare (kg/m³)", 5);
            if (chart.empty() || chart != batch)
                out << "aggregates: the chart prints " << chart << "the batch sheet " << batch << "\n";
        }
        if (p.dosaggi && (p.dosaggi->acqua != s.acqua || p.dosaggi->legante != s.legante))
            out << "dosaggi prints " << *p.dosaggi << "; the summary sheet " << s << "\n";
    }
    return out.str();
}

// A printed number of a cell, none for "—" or a text that is no number.
std::optional<double> cell(const std::string& text) {
    return basic::wholeNumber(text, {.point = basic::DecimalPoint::commaOrPoint});
}

// The admixture rows of a sheet (kind, product, dose, kg, note) after the
// table's header; empty when it lists none.
std::vector<Lines> admixtureRows(const Lines& lines, std::ostream& out, const char* where) {
    std::vector<Lines> rows;
    auto at = std::find(lines.begin(), lines.end(), "Additivo");
    if (at == lines.end() || lines.end() - at < 5 || *(at + 1) != "Prodotto") return rows;
    if (*(at + 2) != "% sul cemento") out << where << ": the doses are headed \"" << *(at + 2) << "\"\n";
    auto isCell = [](const std::string& text) { return text == "—" || cell(text).has_value(); };
    for (auto row = at + 5; lines.end() - row >= 5 && isCell(*(row + 2)) && isCell(*(row + 3)); row += 5)
        rows.emplace_back(row, row + 5);
    return rows;
}

double total(const std::vector<double>& masses) {
    double sum = 0;
    for (double m : masses) sum += m;
    return sum;
}

std::vector<double> values(const Masses& masses) {
    std::vector<double> list;
    for (const auto& [code, mass] : masses) list.push_back(mass);
    return list;
}

// The masses add up to the design's aggregates, or are all 0 where no
// combination was found.
void addsUp(std::ostream& out, const char* where, const std::vector<double>& masses, double aggregates) {
    const double sum = total(masses);
    if (masses.empty() || (sum != aggregates && sum != 0))
        out << where << ": the aggregate masses add up to " << sum << ", the design's aggregates are " << aggregates
            << "\n";
}

// What the design certifies and doses against what it makes.
std::string overstatements(const Printed& p, session::Edition edition) {
    std::ostringstream out;
    const Design& d = p.design;
    if (d.cylinders) {
        if (!d.rck || !d.fck) {
            out << "no strength in the print row\n";
        } else {
            if (cubeOf(classPairs(edition), *d.fck) != *d.rck)
                out << "Rck " << *d.rck << " / fck " << *d.fck << " is no class pair\n";
            if (d.panelStrength != *d.fck)
                out << "the panel certifies " << d.panelStrength << ", the sheet " << *d.fck << "\n";
            // In cylinder figures, 0.8 of the curve's cube strength; the
            // roundings of the look-ups (1 N/mm²) allowed for.
            const double curve = d.curveStrength.value_or(0);
            if (*d.fck + d.kDelta > curve * kCylinderPerCube + 1)
                out << "fck " << *d.fck << " with the margin " << d.kDelta << " lies above the curve's "
                    << curve * kCylinderPerCube << " at the printed ratio\n";
            // The elastic moduli of the class: 5700 √Rck and 9500 ∛(fck + 8),
            // cut to the hundred, as the cube design of an exact pair has them.
            const double secant = std::floor(std::sqrt(*d.rck) * 57) * 100;
            const double at28 = std::floor(std::cbrt(*d.fck + 8) * 95) * 100;
            if (d.secantModulus != secant || d.modulusAt28 != at28)
                out << "Rck " << *d.rck << " / fck " << *d.fck << " prints the moduli " << d.secantModulus << " and "
                    << d.modulusAt28 << ", not " << secant << " and " << at28 << "\n";
        }
    }
    // The class certified against the classes asked, in the design's
    // figures: for cylinders the fck of the exposure class's minimum.
    if (d.rck && d.fck) {
        const double certified = d.cylinders ? *d.fck : *d.rck;
        std::optional<double> minimum = d.classMinimum;
        if (d.cylinders && d.classMinimum > 0) minimum = cylinderOf(classPairs(edition), d.classMinimum);
        if (!minimum) out << "the class's minimum Rck " << d.classMinimum << " has no cylinder class\n";
        const bool short_ = certified < d.requested || certified < minimum.value_or(0);
        if (d.sheetSaysNotReached != short_ || d.mixSaidNotReached != short_)
            out << "certified " << certified << " against " << d.requested << " requested and the class's "
                << minimum.value_or(0) << ": the sheet " << (d.sheetSaysNotReached ? "says" : "does not say")
                << " \"non raggiunta\", the mix " << (d.mixSaidNotReached ? "said" : "did not say")
                << " \"non raggiunge\"\n";
    }
    if (!p.chart.empty()) addsUp(out, "chart", values(aggregateMasses(p.chart, "Peso in kg/m³", 4)), d.aggregates);
    if (p.moistureSheet) {
        addsUp(out, "moisture sheet", p.moistureSheet->masses, d.aggregates);
        if (p.moistureSheet->total != total(p.moistureSheet->masses)) out << "moisture sheet: wrong total\n";
    }
    if (p.customSheet) addsUp(out, "custom combination sheet", p.customSheet->masses, d.aggregates);
    if (!p.batch.empty())
        addsUp(out, "batch sheet", values(aggregateMasses(p.batch, "Massa da pesare (kg/m³)", 5)), d.aggregates);

    const Figures s = summaryFigures(p.summary);
    const double cement = s.cemento.value_or(0);
    auto doses = [&](const char* where, const Lines& lines) {
        for (const Lines& row : admixtureRows(lines, out, where)) {
            const std::optional<double> dose = cell(row[2]), kg = cell(row[3]);
            if (dose && (!kg || std::fabs(*kg - *dose * cement / 100) > 0.0051))
                out << where << ": " << row[1] << " at " << row[2] << " % weighs " << row[3] << " kg, not "
                    << *dose * cement / 100 << " of the cement " << cement << "\n";
        }
    };
    doses("summary sheet", p.summary);
    if (!p.batch.empty()) doses("batch sheet", p.batch);
    return out.str();
}

// The walks of an edition, walked once for every property over them.
struct Walked {
    Printed printed;
    std::string script;
};

const std::vector<Walked>& walkedDesigns(session::Edition edition) {
    static std::map<session::Edition, std::vector<Walked>> walked;
    if (const auto it = walked.find(edition); it != walked.end()) return it->second;
    std::vector<Walked>& designs = walked[edition];
    std::mt19937 random(walkSeed() + (edition == session::Edition::Earlier ? 21 : 20));
    for (int n = 0; n < walkCount(40) / 3; ++n) {
        Walk walk(edition);
        Road road;
        Printed printed = completeADesign(walk, road, random, edition);
        designs.push_back({std::move(printed), asScript(road, edition)});
    }
    return designs;
}

class PrintedDesign : public ::testing::TestWithParam<session::Edition> {};

TEST_P(PrintedDesign, AgreesWithItselfOnEverySheetThePanelAndTheSavedRows) {
    const session::Edition edition = GetParam();
    const std::vector<Walked>& designs = walkedDesigns(edition);
    const int walks = static_cast<int>(designs.size());
    int printed = 0, charts = 0, batches = 0;
    for (const Walked& w : designs) {
        const Printed& p = w.printed;
        if (p.summary.empty()) continue;
        ++printed;
        charts += p.chart.empty() ? 0 : 1;
        batches += p.batch.empty() ? 0 : 1;
        ASSERT_EQ(disagreements(p), "") << w.script;
    }
    // Measured on 100 walks of four seeds: 82 to 94 designs printed, 59 to
    // 70 of them with their chart and batch sheet.
    EXPECT_GT(printed, walks * 2 / 3);
    EXPECT_GT(charts, walks / 2);
    EXPECT_GT(batches, walks / 2);
}

TEST_P(PrintedDesign, CertifiesWhatItsMixReachesAndWeighsWhatItDoses) {
    const session::Edition edition = GetParam();
    int cylinders = 0, customSheets = 0, notReached = 0;
    for (const Walked& w : walkedDesigns(edition)) {
        const Printed& p = w.printed;
        if (p.summary.empty()) continue;
        cylinders += p.design.cylinders ? 1 : 0;
        customSheets += p.customSheet ? 1 : 0;
        notReached += p.design.sheetSaysNotReached ? 1 : 0;
        ASSERT_EQ(overstatements(p, edition), "") << w.script;
    }
    EXPECT_GT(cylinders, 0);
    EXPECT_GT(customSheets, 0);
    // Measured on 100 walks of four seeds: 5 to 14 designs fall short of a
    // class asked.
    EXPECT_GT(notReached, 0);
}

// A design either program saved loads in both: no figure of its row is
// out of what a design can hold.
TEST_P(PrintedDesign, ReloadsInEitherEdition) {
    int saved = 0;
    for (const Walked& w : walkedDesigns(GetParam())) {
        if (w.printed.saved.empty()) continue;
        ++saved;
        for (const storage::RigaMix* riga : {&storage::rigaMix(), &edition2014::rigaMix2014()}) {
            session::DesignState state;
            try {
                riga->leggi(w.printed.saved, state);
            } catch (const std::exception& error) {
                FAIL() << error.what() << "\n" << w.script;
            }
        }
    }
    EXPECT_GT(saved, 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PrintedDesign,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "Current" : "Earlier";
                         });

}  // namespace
}  // namespace properties
