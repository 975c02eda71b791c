/*
 * Tests the summary panel's display functions from panel_lines.h against the painted labels,
 * reading each label's caption, visibility and colour back through the fixture's caption() and
 * label() helpers. The table-driven test calls fresh() before every row, so each row sees only the
 * calls in its own lambda. The sequential tests show which lines keep earlier text and which
 * rebuild it. The remaining tests check several more things: the panel repaints from designState
 * alone after unload, it follows changed panel texts, result lines get a colour with enough WCAG
 * contrast, and the layout comes from load and from the main window's size.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "panel/panel_lines.h"
#include "panel_fixture.h"
#include "support/painted_panel.h"

namespace {

using panel::sfondo;
using session::designState;

// One row of the display table: a description printed on failure, the calls that set up and write
// the line, the label to read, and the caption and visibility it must have afterwards.
struct Line {
    const char* what;
    std::function<void()> call;
    const char* label;
    const char* caption;
    bool visible;
};

TEST_F(PanelTest, DisplayMethodsWriteTheirLines) {
    const Line lines[] = {
        {"structure", [] { panel::getArm("c.a. normale più"); }, "lblArmata", "C.A. NORMALE PIÙ", true},
        {"fly ash", [] { panel::getCeneriOpolveri(2); }, "lblCenereFumo", " CV 20-25%", true},
        {"silica fume", [] { panel::getCeneriOpolveri(4); }, "lblCenereFumo",
         " SF 10% (Il contenuto d'acqua d'impasto aumenterà del 5%)", true},
        {"addition 5 keeps",
         [] {
             // The second call, with 5, leaves the caption written by 1 unchanged.
             panel::getCeneriOpolveri(1);
             panel::getCeneriOpolveri(5);
         },
         "lblCenereFumo", " CV 10-15%", true},
        {"addition -1",
         [] {
             // -1 empties the caption written by 1, while the label stays visible.
             panel::getCeneriOpolveri(1);
             panel::getCeneriOpolveri(-1);
         },
         "lblCenereFumo", "", true},
        {"control", [] { panel::getControlloQ("A"); }, "lblControlloQ", "Controllo di qualita' di tipo :A", true},
        {"k s", [] { panel::getControlloQVal(4.5); }, "lblControlloQVal", "K·s: 4.5N/mm²", true},
        {"specimens", [] { panel::getCubici("Cubici"); }, "lblCubici", "Provini : Cubici", true},
        {"rck cubes",
         [] {
             // getRck writes the Rck prefix only when Cubici is "Cubici"; the next row, left at
             // the fresh state, gets fck for a similar call.
             designState().Cubici = "Cubici";
             panel::getRck(30);
         },
         "lblRck", "Rck : 30N/mm²", true},
        {"rck cylinders", [] { panel::getRck(25); }, "lblRck", "fck : 25N/mm²", true},
        {"rck 0",
         [] {
             // 0 empties a caption already written but leaves the label visible.
             panel::getRck(30);
             panel::getRck(0);
         },
         "lblRck", "", true},
        {"a/c1 cubes",
         [] {
             // With cube specimens the shown strength is rck28 as set, 38, not anything taken from
             // the 0.55 passed in.
             designState().Cubici = "Cubici";
             designState().rck28 = 38;
             panel::getAcRck28(0.55);
         },
         "lblRck28", "Rcm28: 38N/mm²", true},
        {"a/c1 cylinders, whole sum halves to even",
         [] {
             // On cylinders the expected 34 matches rckSel plus kDelta, 31 + 2.5 = 33.5, with the
             // half rounded to the even neighbour.
             designState().rckSel = 31;
             designState().kDelta = 2.5;
             panel::getAcRck28(0.55);
         },
         "lblRck28", "fcm28: 34N/mm²", true},
        {"a/c1", [] { panel::getAcRck28(0.55); }, "lblACRck28", "==> (a/c)1      = 0.55", true},
        {"imperm", [] { panel::getImperm(true); }, "lblACImperm", "==> (a/c)3      = 0.55", true},
        {"imperm off",
         [] {
             // Turning the line off after on hides lblImperm but keeps its caption.
             panel::getImperm(true);
             panel::getImperm(false);
         },
         "lblImperm", "E' richiesto un CLS impermeabile secondo norma EN 206", false},
        {"flexural kind", [] { panel::getFlesTraz("Flessione", 4.5); }, "lblFlesTrazTpo", "flessione", true},
        {"flexural value", [] { panel::getFlesTraz("Flessione", 4.5); }, "lblFlesTrazVal", "4.5", true},
        {"flexural note", [] { panel::getFlesTraz("Trazione", 3); }, "lblFlesTrazNote2", " a  28gg :  ", true},
        {"flexural off",
         [] {
             // An empty kind empties the value caption and keeps it visible.
             panel::getFlesTraz("Trazione", 3);
             panel::getFlesTraz("", 3);
         },
         "lblFlesTrazVal", "", true},
        {"flexural off hides",
         [] {
             // The unit label keeps its text but is hidden when the kind is empty.
             panel::getFlesTraz("Trazione", 3);
             panel::getFlesTraz("", 3);
         },
         "lblFlesTrazNote3", "N/mm²", false},
        {"a/c4", [] { panel::getACFlesTraz(0.48); }, "lblACFlesTraz", "==> (a/c)4      = 0.48", true},
        {"steam 1", [] { panel::getVap("t: 1 - 2  "); }, "lblVapore1", "t: 1 - 2  ", true},
        {"steam 4",
         [] {
             // An empty text empties lblVapore4 and leaves it visible.
             panel::getVap4("x");
             panel::getVap4("");
         },
         "lblVapore4", "", true},
        {"stripping days", [] { panel::getDatiScassero(3, "5-9"); }, "lblGiorniScassero", "3gg", true},
        {"stripping temperature", [] { panel::getDatiScassero(3, "5-9"); }, "lblTemperaturaScassero", "(T 5-9°C)",
         true},
        {"stripping off keeps captions",
         [] {
             // Zero days hide the stripping lines but keep their captions; the next row shows that
             // a later call writes and shows them again.
             panel::getDatiScassero(3, "5-9");
             panel::getDatiScassero(0, "");
         },
         "lblTemperaturaScassero", "(T 5-9°C)", false},
        {"stripping again",
         [] {
             panel::getDatiScassero(3, "5-9");
             panel::getDatiScassero(0, "");
             panel::getDatiScassero(7, "31-37");
         },
         "lblGiorniScassero", "7gg", true},
        {"stripping strength", [] { panel::getRcmScassero(12.5); }, "lblRcmScassero", ":12.5N/mm²", true},
        {"a/c5", [] { panel::getACVapore(0.52); }, "lblACVapore", "==> (a/c)5      = 0.52", true},
        {"no accelerator", [] { panel::getACVapore(0.52); }, "lblAccelerante", "+ accelerante", false},
        {"accelerator",
         [] {
             // lblAccelerante starts hidden and is shown only when additivoScassero is set at the
             // time getACVapore runs; its caption is the same either way.
             designState().additivoScassero = true;
             panel::getACVapore(0.52);
         },
         "lblAccelerante", "+ accelerante", true},
        {"water", [] { panel::getQtAcqua("180"); }, "lblAcqua", "Acqua : 180 kg/mc", true},
        {"water off",
         [] {
             // An empty quantity both empties and hides lblAcqua, unlike the lines above that stay
             // visible when emptied.
             panel::getQtAcqua("180");
             panel::getQtAcqua("");
         },
         "lblAcqua", "", false},
        {"cement", [] { panel::getQtCemento("320"); }, "lblVolCemento", "Cemento : 320 kg/mc", true},
        {"addition mass", [] { panel::getMassaCV(40, "CV"); }, "lblCV", "CV = 40 kg/mc", true},
        {"addition mass 0", [] { panel::getMassaCV(0, "FS"); }, "lblCV", "", false},
        {"final strength", [] { panel::getRckFinale(35); }, "lblRckFinale", "Rck*: 35 N/mm²", true},
        {"final strength cylinders",
         [] {
             // Any Cubici value other than "Cubici" that is tried here, "Cilindrici" or
             // "Cylinder", gives the fck prefix.
             designState().Cubici = "Cilindrici";
             panel::getRckFinale(30);
         },
         "lblRckFinale", "fck*: 30 N/mm²", true},
        {"final strength, earlier edition's cylinders",
         [] {
             designState().Cubici = "Cylinder";
             panel::getRckFinale(30);
         },
         "lblRckFinale", "fck*: 30 N/mm²", true},
        {"final strength 0", [] { panel::getRckFinale(0); }, "lblRckFinale", "", false},
        {"final strength -4",
         [] {
             // -4 after 35 empties and hides what 35 wrote, as 0 does.
             panel::getRckFinale(35);
             panel::getRckFinale(-4);
         },
         "lblRckFinale", "", false},
        {"a/c min", [] { panel::getACMin(0.45); }, "lblACMin", "<==  (a/c)min  = 0.45", true},
        {"consistency", [] { panel::getClasseConsistenza("4"); }, "lblSlumpSel", "Classe Consistenza : S4", true},
        {"casting", [] { panel::getClasseGetto("18"); }, "lblSlumpCmGetto", "Slump Getto : 18 cm", true},
        {"mixing", [] { panel::getClasseMiscela("22"); }, "lblSlumpCmMiscelazione", "Slump Miscelazione : 22 cm", true},
        {"retarder R", [] { panel::getAddRitardante("R"); }, "lblRitardante", "additivo : R 0.36%", true},
        {"retarder", [] { panel::getAddRitardante("0.2"); }, "lblRitardante", "additivo : 0.2%", true},
        {"retarder off", [] { panel::getAddRitardante(""); }, "lblRitardante", "", false},
        {"aggregate", [] { panel::getTipoAggregato("Naturale"); }, "lblAggregato", "Aggregato Naturale:", true},
        {"aggregate mass", [] { panel::getMassaAggregato(1850); }, "lblQtAggregato", "1850 kg/mc", true},
        {"aggregate volume", [] { panel::getVolAggregato(690); }, "lblVolAggregato", "690 l/mc", true},
        {"density", [] { panel::getMassaVolumica(2.65); }, "lblMassaVolumica", "Massa Volumica 2.65 kg/l", true},
        {"dmax", [] { panel::getDiametroMax(31.5); }, "lblDmaxA", "Dmax 31.5 mm", true},
        {"dmax off", [] { panel::getDiametroMax(0); }, "lblDmaxA", "", false},
        {"trapped air", [] { panel::getAriaInglIntr(20); }, "lblAria", "Aria intrappolata 20 l/mc", true},
        {"entrained air", [] { panel::getAriaInglIntr(21); }, "lblAria", "Aria inglobata 21 l/mc", true},
        {"air off", [] { panel::getAriaInglIntr(0); }, "lblAria", "", false},
        {"water reducer", [] { panel::getAddFluidificante("FL 0.3"); }, "lblAdditiviFlu", "riduttore acqua : FL 0.3%",
         true},
    };
    // fresh() resets the fixture before each row so no row inherits another's state; line.what
    // names the failing row in the message.
    for (const auto& line : lines) {
        fresh();
        line.call();
        EXPECT_EQ(caption(line.label), line.caption) << line.what;
        EXPECT_EQ(label(line.label).visible, line.visible) << line.what;
    }
}

// getCodCemento appends a non-empty code to whatever lblTpoCemento shows, so a second call repeats
// the code; only an empty code rebuilds the caption from the stored type.
TEST_F(PanelTest, CementLineAppendsTheClassToWhatItShows) {
    panel::getTpoCemento("CEM I");
    panel::getCodCemento("42.5 R");
    EXPECT_EQ(caption("lblTpoCemento"), "Cemento selezionato : CEM I  42.5 R");
    panel::getCodCemento("42.5 R");
    EXPECT_EQ(caption("lblTpoCemento"), "Cemento selezionato : CEM I  42.5 R  42.5 R");
    panel::getCodCemento("");  // rebuilt from the stored type alone
    EXPECT_EQ(caption("lblTpoCemento"), "Cemento selezionato : CEM I");
    // With the stored type also emptied, an empty code leaves no caption.
    panel::getTpoCemento("");
    panel::getCodCemento("");
    EXPECT_EQ(caption("lblTpoCemento"), "");
}

// unload drops the type stored by getTpoCemento, so an empty code afterwards has nothing to
// rebuild from.
TEST_F(PanelTest, ClosingForgetsTheStoredCementType) {
    panel::getTpoCemento("CEM II/A-L");
    sfondo().unload();
    panel::getCodCemento("");
    EXPECT_EQ(caption("lblTpoCemento"), "");
}

// Every label as the panel shows it.
std::string shown() {
    // Joins the name, visibility, caption and foreground RGB of every painted control, one control
    // per line, so two paintings compare as one string.
    std::string text;
    for (const auto& c : testing_support::pannelloDipinto().controls())
        text += c->name() + (c->visible ? " shown " : " hidden ") + c->caption + " " + std::to_string(c->foreColor.r) +
                "," + std::to_string(c->foreColor.g) + "," + std::to_string(c->foreColor.b) + "\n";
    return text;
}

// The lines are the state's: a panel opened again starts empty, and the
// state the lines were written into paints them all back.
TEST_F(PanelTest, PaintedFromTheStateAlone) {
    // The setup touches several kinds of line: cement, exposure class with air, Rck, water,
    // stripping hidden after zero days, accelerator, and the finished colours.
    designState().TipoNorma = 1;
    designState().Cubici = "Cubici";
    designState().rckCE = 40;
    designState().additivoAerante = true;
    panel::getTpoCemento("CEM I");
    panel::getCodCemento("42.5 R");
    panel::getClasseEsp("XF3", 0.5);
    panel::getRck(30);
    panel::getQtAcqua("180");
    panel::getDatiScassero(3, "17-23");
    panel::getDatiScassero(0, "");
    panel::getACVapore(0.45);
    panel::getFine(true);
    const std::string before = shown();
    // A copy by value, so the state survives unload.
    const session::DesignState state = designState();

    // Unloading empties the labels; assigning the saved state back must repaint the same text,
    // visibility and colour for every control.
    sfondo().unload();
    EXPECT_EQ(caption("lblTpoCemento"), "");
    EXPECT_FALSE(label("lblAddAerante").visible);
    designState() = state;
    EXPECT_EQ(shown(), before);
}

// The panel is painted again when the texts it paints change, even when
// its lines stay as they are.
TEST_F(PanelTest, NewTextsRepaintTheSameLines) {
    designState().Cubici = "Cilindrici";
    designState().TipoNorma = 1;
    designState().rckCE = 37;
    panel::getAcRck28(0.5);
    panel::getClasseEsp("XC4", 0.45);
    panel::getClasseConsistenza("6");
    EXPECT_EQ(caption("lblACRck28"), "==> (a/c)1      = 0.5");
    EXPECT_EQ(caption("lblClasseEsposizioneVal"), "XC4 ( a/c <= 0.5 ; fck >= 30 MPa )");
    EXPECT_EQ(caption("lblSlumpSel"), "Classe Consistenza : S6");

    // A copy, not a reference: the texts put back at the end are those that
    // impostaTestiPannello overwrites.
    const panel::TestiPannello prima = panel::testiPannello();  // NOLINT(performance-unnecessary-copy-initialization)
    // Fields not named take their defaults. Here fckPerCilindri false makes the cylinder class
    // line show Rck with rckCE, 37, and consistenzaNumerica true shows class 6 as SCC.
    panel::impostaTestiPannello({.ac1 = "(a/c)1 = ", .fckPerCilindri = false, .consistenzaNumerica = true});
    EXPECT_EQ(caption("lblACRck28"), "(a/c)1 = 0.5");
    EXPECT_EQ(caption("lblClasseEsposizioneVal"), "XC4 ( a/c <= 0.5 ; Rck >= 37 MPa )");
    EXPECT_EQ(caption("lblSlumpSel"), "Classe Consistenza : SCC");

    // Putting the copied texts back repaints the original a/c prefix.
    panel::impostaTestiPannello(prima);
    EXPECT_EQ(caption("lblACRck28"), "==> (a/c)1      = 0.5");
}

// One exposure-class row: the specimen kind and rckCE put into the state, the class and a/c value
// passed to getClasseEsp, and the expected class and limit captions.
struct ClassLine {
    const char* cubici;
    const char* classe;
    basic::Integer rckCE;
    double value;
    const char* classCaption;
    const char* limitCaption;
};

TEST_F(PanelTest, ExposureClassLine) {
    // With Cubici the strength bound shown is rckCE itself, 40. A value of 2 or 0 leaves the limit
    // line empty, while the class caption still shows.
    const ClassLine lines[] = {
        {"Cubici", "XC4", 40, 0.5, "XC4 ( a/c <= 0.5 ; Rck >= 40 MPa )", "==> (a/c)2      = 0.5"},
        {"Cubici", "XC4", 40, 2, "XC4 ( a/c <= 0.5 ; Rck >= 40 MPa )", ""},
        {"Cubici", "XC4", 40, 0, "XC4 ( a/c <= 0.5 ; Rck >= 40 MPa )", ""},
        // Cylinders: the cylinder strength of the class, C30/37, C25/30 and
        // C35/45 (not 24 or 36 by the factor 0.8).
        {"Cilindrici", "XC4", 37, 0.45, "XC4 ( a/c <= 0.5 ; fck >= 30 MPa )", "==> (a/c)2      = 0.45"},
        {"Cilindrici", "XC1", 30, 0.6, "XC1 ( a/c <= 0.6 ; fck >= 25 MPa )", "==> (a/c)2      = 0.6"},
        {"Cilindrici", "XS2", 45, 0.45, "XS2 ( a/c <= 0.45 ; fck >= 35 MPa )", "==> (a/c)2      = 0.45"},
        // A class the tables do not hold shows alone; a limit given shows as 2.
        {"Cubici", "XY9", 40, 0.45, "XY9", "==> (a/c)2      = 2"},
        {"Cubici", "XY9", 40, 2, "XY9", ""},
    };
    for (const auto& line : lines) {
        fresh();
        // getClasseEsp reads TipoNorma, Cubici and rckCE, so each row sets them after fresh() and
        // before the call.
        designState().TipoNorma = 1;
        designState().Cubici = line.cubici;
        designState().rckCE = line.rckCE;
        panel::getClasseEsp(line.classe, line.value);
        EXPECT_TRUE(label("lblClasseEsposizione").visible) << line.classe;
        EXPECT_EQ(caption("lblClasseEsposizioneVal"), line.classCaption) << line.classe << " " << line.value;
        EXPECT_EQ(caption("lblACClasEspo"), line.limitCaption) << line.classe << " " << line.value;
    }
}

TEST_F(PanelTest, AirLabelsShowWithAirAndHideOnlyWithAnEmptyClass) {
    designState().TipoNorma = 1;
    designState().additivoAerante = true;
    panel::getClasseEsp("XF3", 0.5);
    EXPECT_TRUE(label("lblAddAerante").visible);
    EXPECT_TRUE(label("lblAddAerante2").visible);

    // Clearing the flag and showing another class still leaves lblAddAerante visible.
    designState().additivoAerante = false;
    panel::getClasseEsp("XC2", 0.6);
    EXPECT_TRUE(label("lblAddAerante").visible);

    panel::getClasseEsp("", 0);
    EXPECT_FALSE(label("lblAddAerante").visible);
    EXPECT_FALSE(label("lblAddAerante2").visible);
    EXPECT_FALSE(label("lblClasseEsposizione").visible);
    EXPECT_EQ(caption("lblClasseEsposizioneVal"), "");
}

// With ',' set, numbers passed in are written with it, while the 0.55 of (a/c)3 and the 0.36 of
// the R retarder stay as fixed text with a point.
TEST_F(PanelTest, NumbersTakeTheLocaleSeparatorButFixedTextsKeepTheirPoint) {
    basic::setDecimalSeparator(',');
    panel::getACMin(0.45);
    panel::getImperm(true);
    panel::getAddRitardante("R");
    EXPECT_EQ(caption("lblACMin"), "<==  (a/c)min  = 0,45");
    EXPECT_EQ(caption("lblACImperm"), "==> (a/c)3      = 0.55");
    EXPECT_EQ(caption("lblRitardante"), "additivo : R 0.36%");
}

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the
// same) to 21 (black on white).
double contrastRatio(forms::Color a, forms::Color b) {
    // Relative luminance: each 8-bit channel is scaled to 0..1 and linearised with the sRGB curve
    // (divided by 12.92 up to 0.04045, power 2.4 above), then weighted 0.2126, 0.7152 and 0.0722;
    // white gives 1 and black 0.
    auto luminance = [](forms::Color c) {
        auto linear = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter over the darker, each plus 0.05: white on black is 1.05 / 0.05 = 21, and equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(PanelTest, ContrastRatioOfKnownPairs) {
    EXPECT_NEAR(contrastRatio(forms::nero, forms::bianco), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(forms::grigio, forms::grigio), 1, 1e-9);
    // The expected value is rounded to two places, hence the looser tolerance.
    EXPECT_NEAR(contrastRatio(forms::bianco, forms::grigio), 1.81, 0.01);
}

// A finished mix shows its result lines in a colour of their own, which
// reads as well as text on the panel's grey should (WCAG AA, 4.5:1).
TEST_F(PanelTest, FinishedMixColoursTheResultLines) {
    // The colour before getFine, so each result line can be shown to change from it.
    const forms::Color inProgress = label("lblDmaxA").foreColor;
    panel::getFine(true);
    for (const char* name : {"lblTpoCemento", "lblAcqua", "lblVolCemento", "lblAggregato", "lblAdditiviFlu", "lblCV",
                             "lblClasseEsposizioneVal", "lblQtAggregato", "lblDmaxA"}) {
        const forms::Control& line = label(name);
        EXPECT_NE(line.foreColor, inProgress) << name;
        // Each result colour must reach 4.5 against both the label's own background and the
        // panel's.
        EXPECT_GE(contrastRatio(line.foreColor, line.backColor), 4.5) << name;
        EXPECT_GE(contrastRatio(line.foreColor, sfondo().backColor), 4.5) << name;
    }
    // These two lines keep their own colours when the mix is finished.
    EXPECT_EQ(label("lblRckFinale").foreColor, forms::rgb(255, 0, 0));
    EXPECT_EQ(label("lblSlumpSel").foreColor, forms::coloreTestoPulsante);
    // getFine(false) puts the result lines back to coloreTestoPulsante.
    panel::getFine(false);
    EXPECT_EQ(label("lblDmaxA").foreColor, forms::coloreTestoPulsante);
}

TEST_F(PanelTest, LayoutAtLoad) {
    auto& panel = sfondo();
    EXPECT_EQ(panel.caption, "Sfondo");
    EXPECT_TRUE(panel.borderless);
    // 49 controls, each one 375 high, with a regular 13.5 font on grey 192.
    EXPECT_EQ(panel.controls().size(), 49u);
    EXPECT_EQ(panel.top, 0);
    EXPECT_EQ(panel.left, 0);
    // The size at load is the fixed 15055 by 9930, less 200 and 800.
    EXPECT_EQ(panel.width, 15055 - 200);
    EXPECT_EQ(panel.height, 9930 - 800);
    for (const auto& control : panel.controls()) {
        EXPECT_EQ(control->height, 375) << control->name();
        EXPECT_EQ(control->font.size, 13.5) << control->name();
        EXPECT_FALSE(control->font.bold) << control->name();
        EXPECT_EQ(control->backColor, forms::rgb(192, 192, 192)) << control->name();
    }
    const auto& minimum = label("lblACMin");
    EXPECT_EQ(minimum.top, 3720);
    EXPECT_EQ(minimum.left, 10320);
    EXPECT_EQ(minimum.width, 4215);
    EXPECT_EQ(minimum.foreColor, forms::rgb(255, 0, 0));
    // lblAccelerante has its caption from load but starts hidden.
    EXPECT_FALSE(label("lblAccelerante").visible);
    EXPECT_EQ(caption("lblAccelerante"), "+ accelerante");
}

TEST_F(PanelTest, FollowsTheMainWindowSize) {
    // Opening a main window of 12000 by 9000 resizes the panel with the same margins as at load,
    // 200 and 800, giving 11800 by 8200.
    forms::app().registerForm("frmMDI", [] {
        auto main = std::make_unique<forms::Window>("frmMDI");
        main->width = 12000;
        main->height = 9000;
        return main;
    });
    forms::form("frmMDI");
    EXPECT_EQ(sfondo().width, 11800);
    EXPECT_EQ(sfondo().height, 8200);
}

}  // namespace
