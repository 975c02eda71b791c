#include <functional>
#include <random>
#include <string>
#include <vector>

#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "panel_fixture.h"
#include "session/design_fields.h"
#include "support/field_values.h"

namespace {

using session::designState;

// Every limit and every other field set to something no method writes.
void fillState() {
    for (const auto& field : session::designFields())
        testing_support::scriviCampo(designState(), field.member,
                                     {.intero = 7, .reale = 0.45, .testo = "x", .flag = true});
}

// The names of the fields whose text differs from the snapshot.
std::string changedFields(const session::DesignState& before) {
    std::string changed;
    for (const auto& field : session::designFields()) {
        if (field.get(designState()) != field.get(before)) changed += std::string(field.name) + " ";
    }
    return changed;
}

// A line cleared leaves the design as it is, the limit lines too: the
// questions free their limits themselves.
TEST_F(PanelTest, ClearingALineWritesNoDesignField) {
    fillState();
    const session::DesignState before = designState();
    panel::getAcRck28(0);
    panel::getImperm(false);
    panel::getACFlesTraz(0);
    panel::getACVapore(0);
    panel::getArm("");
    panel::getTpoCemento("");
    panel::getCodCemento("");
    panel::getCeneriOpolveri(0);
    panel::getControlloQ("");
    panel::getControlloQVal(0);
    panel::getCubici("");
    panel::getRck(0);
    panel::getClasseEsp("", 0);
    panel::getClasseEsp("XC4", 0);
    panel::getFlesTraz("", 0);
    panel::getVap("");
    panel::getVap2("");
    panel::getVap3("");
    panel::getVap4("");
    panel::getDatiScassero(0, "");
    panel::getRcmScassero(0);
    panel::getQtAcqua("");
    panel::getQtCemento("");
    panel::getMassaCV(0, "");
    panel::getRckFinale(0);
    panel::getACMin(0);
    panel::getClasseConsistenza("");
    panel::getClasseGetto("");
    panel::getClasseMiscela("");
    panel::getAddRitardante("");
    panel::getTipoAggregato("");
    panel::getMassaAggregato(0);
    panel::getVolAggregato(0);
    panel::getMassaVolumica(0);
    panel::getDiametroMax(0);
    panel::getAriaInglIntr(0);
    panel::getAddFluidificante("");
    panel::getFine(false);
    EXPECT_EQ(changedFields(before), "");
}

// Values of every kind a design holds, the limits' 0 and 2 among them.
struct Sorteggio {
    std::mt19937 random;

    int intero(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <class T> T uno(const std::vector<T>& valori) {
        return valori[static_cast<std::size_t>(intero(static_cast<int>(valori.size())))];
    }
    basic::Integer numero() { return uno<basic::Integer>({0, -4, 1, 2, 4, 5, 6, 20, 21, 30, 37, 40, 180, 1850}); }
    double reale() { return uno<double>({0, 2, 0.45, 0.5, 0.55, 1.99, 3.5, 12.5, 31.5, 2.65}); }
    std::string testo() {
        return uno<std::string>({"", " ", "Cubici", "Cilindrici", "Cylinder", "XC4", "XF3+XC2", "XY9",
                                 "XA3 + protezione antiacidi", "CEM I", "42.5 R", "R", "6", "17-23"});
    }
    bool flag() { return intero(2) == 1; }
};

// Every display method, given a value drawn for it: zero and empty as often
// as not, which clear the lines whose limits the questions free.
std::vector<std::function<void(Sorteggio&)>> metodi() {
    using S = Sorteggio;
    return {
        [](S& s) { panel::getArm(s.testo()); },
        [](S& s) { panel::getTpoCemento(s.testo()); },
        [](S& s) { panel::getCodCemento(s.testo()); },
        [](S& s) { panel::getCeneriOpolveri(s.numero()); },
        [](S& s) { panel::getControlloQ(s.testo()); },
        [](S& s) { panel::getControlloQVal(s.reale()); },
        [](S& s) { panel::getCubici(s.testo()); },
        [](S& s) { panel::getRck(s.numero()); },
        [](S& s) { panel::getAcRck28(s.reale()); },
        [](S& s) { panel::getClasseEsp(s.testo(), s.reale()); },
        [](S& s) { panel::getImperm(s.flag()); },
        [](S& s) { panel::getFlesTraz(s.testo(), s.reale()); },
        [](S& s) { panel::getACFlesTraz(s.reale()); },
        [](S& s) { panel::getVap(s.testo()); },
        [](S& s) { panel::getVap4(s.testo()); },
        [](S& s) { panel::getDatiScassero(s.numero(), s.testo()); },
        [](S& s) { panel::getRcmScassero(s.reale()); },
        [](S& s) { panel::getACVapore(s.reale()); },
        [](S& s) { panel::getQtAcqua(s.testo()); },
        [](S& s) { panel::getMassaCV(s.numero(), s.testo()); },
        [](S& s) { panel::getRckFinale(s.numero()); },
        [](S& s) { panel::getACMin(s.reale()); },
        [](S& s) { panel::getClasseConsistenza(s.testo()); },
        [](S& s) { panel::getAddRitardante(s.testo()); },
        [](S& s) { panel::getMassaVolumica(s.reale()); },
        [](S& s) { panel::getAriaInglIntr(s.numero()); },
        [](S& s) { panel::getFine(s.flag()); },
        [](S& s) { panel::mostraLegante(s.numero(), s.numero()); },
        [](S&) { panel::mostraResistenzaFinale(); },
        [](S&) { panel::mostraMixFinito(); },
        [](S& s) { panel::mostraRequisitiClasse(s.reale()); },
        [](S&) { panel::mostraDesignCaricato(); },
        // Painting: on opening, after an event, and a panel opened anew.
        [](S&) { panel::sfondo(); },
        [](S&) { panel::aggiornaPannello(); },
        [](S&) {
            if (forms::Window* aperto = forms::app().loaded("frmSfondo")) aperto->unload();
        },
    };
}

// Whatever the design holds and whatever the steps showed, the panel's
// methods and its painting write the panel and leave every design field as
// it was.
TEST_F(PanelTest, ShowingAndPaintingWriteNoDesignField) {
    Sorteggio s{std::mt19937(20260126u)};
    const auto passi = metodi();
    for (int design = 0; design < 300; ++design) {
        fresh();
        for (const auto& field : session::designFields())
            testing_support::scriviCampo(designState(), field.member, {s.numero(), s.reale(), s.testo(), s.flag()});
        const session::DesignState before = designState();
        std::string road;
        for (int passo = 0; passo < 40; ++passo) {
            const int n = s.intero(static_cast<int>(passi.size()));
            road += std::to_string(n) + " ";
            passi[static_cast<std::size_t>(n)](s);
        }
        ASSERT_EQ(changedFields(before), "") << "design " << design << ", steps " << road;
    }
}

}  // namespace
