// Completed designs answered at random, in both editions, read as the user
// reads them: the summary sheet, the grading chart, the batch sheet, the
// summary panel and the rows the design left. A printed design agrees with
// itself: its water divided by its binder is its ratio, its cement and
// addition add up to its binder, and every place prints the same water,
// binder, ratio and mass of each aggregate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "properties/design_walk.h"
#include "properties/walk_settings.h"
#include "session/design_state.h"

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

// What a completed design printed, gathered along its road.
struct Printed {
    Lines summary, chart, batch;
    Figures panel;
    std::optional<Figures> mixfile, stampa, dosaggi;
};

std::optional<std::string> shownViewer() {
    for (const forms::Window* w : forms::app().loadedWindows())
        if (w->visible() && w->name().rfind("frmStampa", 0) == 0) return w->name();
    return std::nullopt;
}

// From Nuovo to the batch sheet: answers at random, but a name for the
// design, its aggregate details, mostly the sieve series of the archive,
// the sand and the gravel of the design's size and, after the chart, the
// batch sheet.
Printed completeADesign(Walk& walk, Road& road, std::mt19937& random) {
    Printed printed;
    auto act = [&](const std::string& line) { road.push_back(walk.doRandomly(line, random)); };
    act("menu Nuovo");
    for (int n = 0; n < 250 && printed.batch.empty(); ++n) {
        if (const std::optional<std::string> viewer = shownViewer()) {
            const Lines lines = reportLines(*forms::app().loaded(*viewer));
            if (viewer->rfind("frmStampaVapore", 0) == 0 && printed.summary.empty()) {
                printed.summary = lines;
                printed.panel = panelFigures();
                printed.mixfile = rowFigures(walk, "MIXFILE");
                printed.stampa = rowFigures(walk, "stampa");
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
    return printed;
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

class PrintedDesign : public ::testing::TestWithParam<session::Edition> {};

TEST_P(PrintedDesign, AgreesWithItselfOnEverySheetThePanelAndTheSavedRows) {
    const session::Edition edition = GetParam();
    std::mt19937 random(walkSeed() + (edition == session::Edition::Earlier ? 21 : 20));
    const int walks = walkCount(40) / 3;
    int printed = 0, charts = 0, batches = 0;
    for (int n = 0; n < walks; ++n) {
        Walk walk(edition);
        Road road;
        const Printed p = completeADesign(walk, road, random);
        if (p.summary.empty()) continue;
        ++printed;
        charts += p.chart.empty() ? 0 : 1;
        batches += p.batch.empty() ? 0 : 1;
        ASSERT_EQ(disagreements(p), "") << asScript(road, edition);
    }
    // Measured on 100 walks of four seeds: 82 to 94 designs printed, 59 to
    // 70 of them with their chart and batch sheet.
    EXPECT_GT(printed, walks * 2 / 3);
    EXPECT_GT(charts, walks / 2);
    EXPECT_GT(batches, walks / 2);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PrintedDesign,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "Current" : "Earlier";
                         });

}  // namespace
}  // namespace properties
