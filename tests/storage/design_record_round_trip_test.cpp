// The design record saved and reloaded in either edition: every field it
// carries comes back, and the reload leaves every other field as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/application.h"
#include "session/connection.h"
#include "session/design_fields.h"
#include "storage/design_record.h"
#include "storage_fixture.h"
#include "support/field_values.h"
#include "support/open_window.h"
#include "support/painted_panel.h"

namespace storagetest {
namespace {

using session::DesignState;

// Fields that come back otherwise than they were saved.
const std::map<std::string, std::string> kComesBackAs = {
    {"tpoCemento", "CEM II/A-L 42.5 R"},  // type and class are one text, which comes back whole into the type
    {"codCemento", ""},
    {"tpoAdditivo", "PL 0.36 "},  // the admixture codes are stored followed by a blank
    {"ritardante", "FR 0.2 "},
    {"perdLavSlump", "0"},          // the slump at mixing holds the loss: none is left
    {"TabForm", "STV"},             // set by the summary sheet the reload opens
    {"dettagliAggregati", "True"},  // set by the reload: the aggregate details follow the sheet
};

// The complete design with each field the design record carries at a value
// of its own (the self-compacting class, UNI EN 206, silica fume, the
// edition's cylinders and air loss), so that a column written or read with
// another field's member shows. The columns derived from them (the water
// reducer's dose, the elastic moduli, fck) are not read back. The strengths
// at 18 hours to 28 days are even percentages of a final strength of 50,
// which come back exactly. Every field it leaves as it starts is not
// carried (the water/cement limits, the working values of the answers, the
// aggregate bookkeeping): the reload keeps what the design in memory holds.
DesignState savedDesign(const Edition& e) {
    DesignState s = completeDesign();
    s.nomeFile = "PONTE DISTINTO";
    s.tpoControllo = "B";
    s.Cubici = e.cylinders;
    s.rckTrazioneSel = 2.25;
    s.rck18hSel = 16, s.rck1ggSel = 19, s.rck3ggSel = 24, s.rck7ggSel = 29, s.rck28ggSel = 36;
    s.slumpGet = 6;  // self-compacting: "SCC" in the earlier edition
    s.rckTrazioneFinale = 3.1;
    s.rckFinale = 50;
    s.modRck18h = 42, s.modRck1gg = 56, s.modRck3gg = 72, s.modRck7gg = 86, s.modRck28gg = 98;
    s.rck7 = 31, s.rck28 = 48;
    s.valRiduzioneAerante = e.airLoss;
    s.valAdditivo = 13;
    s.ritardante = "FR 0.2";
    s.maxRiscaldamento = 39;
    s.modTemp3gg5 = 11, s.modTemp7gg5 = 21;
    s.modTemp1gg35 = 17, s.modTemp3gg35 = 27, s.modTemp7gg35 = 35, s.modTemp28gg35 = 41;
    s.rckScassero = 26;
    s.ggScassero = 7;
    s.TipoNorma = 2;
    s.CenereOFumo = 3;
    return s;
}

// The fields of the saved design the edition's record carries.
std::set<std::string> carried(const Edition& e) {
    const DesignState saved = savedDesign(e);
    const DesignState start;
    std::set<std::string> fields;
    for (const session::FieldRef& field : session::designFields()) {
        const std::string name(field.name);
        if (field.get(saved) != field.get(start) && !e.notCarried.contains(name)) fields.insert(name);
    }
    return fields;
}

class DesignRecordRoundTrip : public StorageTest {
protected:
    static void save(const Edition& e, const DesignState& design) {
        session::cnn1().execute("DELETE FROM MIXFILE");
        e.record().inserisci(session::cnn1(), "MIXFILE", design, storage::Scopo::salvataggio);
    }
};

TEST_F(DesignRecordRoundTrip, EveryFieldTheRecordCarriesComesBackAndNoOtherChanges) {
    const DesignState before = designBefore();
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.name);
        const DesignState saved = savedDesign(e);
        const std::set<std::string> fields = carried(e);

        // A column written or read with another field's member shows only
        // when the two fields hold different values.
        std::map<std::string, std::string> holder;
        for (const std::string& name : fields) {
            const session::FieldRef& field = *session::findField(name);
            EXPECT_NE(field.get(saved), field.get(before)) << name;
            if (testing_support::campoFlag(field.member)) continue;
            const auto [it, distinct] = holder.emplace(field.get(saved), name);
            EXPECT_TRUE(distinct) << name << " holds the value of " << it->second;
        }

        save(e, saved);
        session::designState() = before;
        e.reload(saved.nomeFile);
        const DesignState& loaded = session::designState();
        for (const session::FieldRef& field : session::designFields()) {
            const std::string name(field.name);
            const std::string expected = kComesBackAs.contains(name) ? kComesBackAs.at(name)
                                         : fields.contains(name)     ? field.get(saved)
                                                                     : field.get(before);
            EXPECT_EQ(field.get(loaded), expected) << name;
        }
        forms::Window* sheet = forms::app().loaded("frmStampaVapore");
        ASSERT_NE(sheet, nullptr) << "no summary sheet after reloading";
        sheet->unload();
    }
}

// The editions keep a cylinder design's strength in different columns
// (the earlier one the cylinder value in rckFinale and fck its class pair
// or 0; this one the cube equivalent in rckFinale and the cylinder value in
// fck): a design of either, cubes or cylinders, with a class pair or
// without, reloads in both with the strength it was saved with, and the
// print row of the other edition holds its cylinder strength. A design
// reloaded and saved again by the other edition keeps its specimen word.
TEST_F(DesignRecordRoundTrip, EitherEditionsDesignReloadsInBothWithItsStrength) {
    struct Case {
        const Edition& saver;
        const char* specimens;
        basic::Integer rckFinale;  // the strength plus the margin of 3
        const char* printedFck;    // by the other edition
    };
    const Edition& current = kEditions[0];
    const Edition& earlier = kEditions[1];
    const Case cases[] = {
        {earlier, "Cylinder", 48, "45"},    // fck 45, paired with Rck 55
        {earlier, "Cylinder", 35, "32"},    // fck 32, no pair: fck 0 in the row
        {earlier, "Cilindrici", 43, "40"},  // this edition's fck 40, saved again by the earlier
        {earlier, "Cubici", 40, "30"},      // Rck 37, paired with fck 30
        {earlier, "Cubici", 36, "26"},      // Rck 33, no pair
        {current, "Cilindrici", 43, "40"},  // fck 40, paired with Rck 50
        {current, "Cilindrici", 36, "33"},  // fck 33, no pair
        {current, "Cylinder", 48, "45"},    // the earlier's fck 45, saved again by this edition
        {current, "Cubici", 48, "35"},      // Rck 45, paired with fck 35
        {current, "Cubici", 36, "26"},      // Rck 33, no pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saver.name) + " " + c.specimens + " " + std::to_string(c.rckFinale));
        DesignState saved = savedDesign(c.saver);
        saved.Cubici = c.specimens;
        saved.kDelta = 3;
        saved.rckFinale = c.rckFinale;
        save(c.saver, saved);
        for (const Edition& reader : kEditions) {
            SCOPED_TRACE(std::string("reloaded by the ") + reader.name + " edition");
            session::designState() = DesignState();
            reader.reload(saved.nomeFile);
            EXPECT_EQ(session::designState().rckFinale, c.rckFinale);
            if (&reader != &c.saver) {
                EXPECT_EQ(sql("SELECT fck FROM stampa"), c.printedFck);
            }
            testing_support::aperta("frmStampaVapore").unload();
        }
    }
}

// What the user sees of a reloaded design: the summary panel's lines and
// the summary sheet's, each edition's sheet opened after its own reload.
struct Shown {
    std::string panel;
    std::vector<std::string> sheet;
};

// A line of the summary sheet that each edition prints its own way, by the
// edition that prints it; nullptr where it prints none.
struct OwnWords {
    const char* caption;
    const char* byCurrent;
    const char* byEarlier;
};

// The line after the caption, nullptr where the sheet has none; the caption
// and its line leave the sheet.
std::optional<std::string> takeLine(std::vector<std::string>& sheet, const std::string& caption) {
    const auto at = std::find(sheet.begin(), sheet.end(), caption);
    if (at == sheet.end() || at + 1 == sheet.end()) return std::nullopt;
    std::string line = *(at + 1);
    sheet.erase(at, at + 2);
    return line;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A design of either edition reloaded by the other shows what its own
// edition shows after reloading it: the same fields on the panel, and on
// the summary sheet the same figures and requirements, but for the lines
// the editions print each their own way (listed by case): the words for an
// impermeable and a self-compacting concrete, an aggregate type or a
// standard the design does not name, and the class pairs (the earlier
// edition pairs a cube Rck with the fck of its class, this one takes 0.8
// Rck; the earlier pairs fck 75 with Rck 90, this one has no such class).
TEST_F(DesignRecordRoundTrip, EitherEditionsDesignShowsInTheOtherWhatItsOwnShows) {
    struct Case {
        const Edition& saver;
        const char* what;
        void (*set)(DesignState&);
        std::vector<OwnWords> own;
    };
    const Edition& current = kEditions[0];
    const Edition& earlier = kEditions[1];
    const OwnWords impermeable{"Impermeabilità", "secondo norma UNI EN 12390-8",
                               "impermeabile secondo norma UNI EN 12390-8"};
    const OwnWords selfCompacting{"Classe di consistenza al getto", "S6", "SCC"};
    const OwnWords noStandard{"Norma di riferimento", nullptr, "0"};
    const Case cases[] = {
        {earlier,
         "cylinders fck 30, self-compacting, impermeable, crushed, UNI EN 206",
         [](DesignState& s) {
             s.Cubici = "Cylinder";
             s.rckFinale = 34;
         },
         {impermeable, selfCompacting}},
        {earlier,
         "cubes Rck 45, S4, natural, UNI 11104",
         [](DesignState& s) {
             s.Cubici = "Cubici";
             s.rckFinale = 49;
             s.Impermeabile = false;
             s.slumpGet = 4;
             s.Aggregato = "Naturale";
             s.TipoNorma = 1;
         },
         {{"Resistenza caratteristica cilindrica fck", "36 N/mm²", "35 N/mm²"}}},
        {earlier,
         "no aggregate type, no standard",
         [](DesignState& s) {
             s.Impermeabile = false;
             s.slumpGet = 3;
             s.Aggregato = "";
             s.TipoNorma = 0;
         },
         {{"Tipo di aggregato", "Naturale/Frantumato", nullptr}, noStandard}},
        {current,
         "cylinders fck 75, self-compacting, impermeable, crushed, UNI EN 206",
         [](DesignState& s) { s.rckFinale = 79; },
         {impermeable,
          selfCompacting,
          {"Resistenza caratteristica cubica Rck", "94 N/mm²", "90 N/mm²"},
          {"Modulo elastico secante", "55200 N/mm²", "54000 N/mm²"}}},
        {current,
         "cubes Rck 30, S4, natural, UNI 11104",
         [](DesignState& s) {
             s.Cubici = "Cubici";
             s.rckFinale = 34;
             s.Impermeabile = false;
             s.slumpGet = 4;
             s.Aggregato = "Naturale";
             s.TipoNorma = 1;
         },
         {{"Resistenza caratteristica cilindrica fck", "24 N/mm²", "25 N/mm²"}}},
        {current,
         "no aggregate type, no standard",
         [](DesignState& s) {
             s.Impermeabile = false;
             s.slumpGet = 3;
             s.Aggregato = "";
             s.TipoNorma = 0;
         },
         {noStandard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saver.name) + " edition: " + c.what);
        DesignState saved = savedDesign(c.saver);
        c.set(saved);
        saved.rck28 = saved.rckFinale;
        save(c.saver, saved);
        std::map<const Edition*, Shown> shown;
        for (const Edition& reader : kEditions) {
            session::designState() = DesignState();
            reader.reload(saved.nomeFile);
            Shown& s = shown[&reader];
            for (const auto& label : testing_support::pannelloDipinto().controls())
                if (label->visible && !label->caption.empty()) s.panel += label->name() + ": " + label->caption + "\n";
            std::istringstream sheet(reportText("frmStampaVapore"));
            for (std::string line; std::getline(sheet, line);) s.sheet.push_back(line);
            testing_support::aperta("frmStampaVapore").unload();
            testing_support::aperta("frmSfondo").unload();
        }
        const Edition& reader = &c.saver == &current ? earlier : current;
        Shown& own = shown[&c.saver];
        Shown& other = shown[&reader];
        EXPECT_EQ(other.panel, own.panel);
        for (const OwnWords& words : c.own) {
            for (const Edition* e : {&c.saver, &reader}) {
                const char* expected = e == &current ? words.byCurrent : words.byEarlier;
                const std::optional<std::string> line = takeLine(shown[e].sheet, words.caption);
                EXPECT_EQ(line, expected ? std::optional<std::string>(expected) : std::nullopt)
                    << words.caption << " printed by the " << e->name << " edition";
            }
        }
        EXPECT_EQ(joined(other.sheet), joined(own.sheet));
    }
}

// A cylinder design of this edition whose row lacks fck cannot come back
// with its strength: it is refused in words and the design in memory stays.
TEST_F(DesignRecordRoundTrip, ACylinderRowWithoutItsStrengthIsRefused) {
    const Edition& current = kEditions[0];
    DesignState saved = savedDesign(current);
    save(current, saved);
    sql("UPDATE MIXFILE SET fck = NULL");
    for (const Edition& reader : kEditions) {
        SCOPED_TRACE(reader.name);
        session::designState() = designBefore();
        forms::app().runEvent([&] { reader.reload(saved.nomeFile); });
        ASSERT_FALSE(messages().shown().empty());
        EXPECT_NE(messages().shown().back().text.find("Il mix PONTE DISTINTO non si può caricare"), std::string::npos)
            << messages().shown().back().text;
        EXPECT_EQ(session::designState().rckFinale, designBefore().rckFinale);
        EXPECT_FALSE(open("frmStampaVapore"));
    }
}

// The flags cannot all differ from each other: each in turn is off while
// the others are on, and every flag must come back as it was saved,
// whatever the design in memory held.
TEST_F(DesignRecordRoundTrip, EachFlagComesBackOnItsOwn) {
    struct Switch {
        const char* flag;
        void (*off)(DesignState&);
    };
    const Switch switches[] = {
        {"Impermeabile", [](DesignState& s) { s.Impermeabile = false; }},
        {"additivoAerante",
         [](DesignState& s) {
             s.additivoAerante = false;
             s.valRiduzioneAerante = 0;
         }},
        {"additivoScassero", [](DesignState& s) { s.additivoScassero = false; }},
        {"Vapore", [](DesignState& s) { s.Vapore = false; }},
        {"Scassero",  // a design without a removal age has no removal requirement
         [](DesignState& s) {
             s.Scassero = false;
             s.ggScassero = 0;
         }},
    };
    for (const Edition& e : kEditions) {
        std::set<std::string> flags;
        for (const std::string& name : carried(e))
            if (testing_support::campoFlag(session::findField(name)->member)) flags.insert(name);
        std::set<std::string> switched;
        for (const Switch& sw : switches) switched.insert(sw.flag);
        EXPECT_EQ(switched, flags) << e.name;

        for (const Switch& sw : switches) {
            SCOPED_TRACE(std::string(e.name) + ", " + sw.flag + " off");
            DesignState saved = savedDesign(e);
            sw.off(saved);
            save(e, saved);
            // Each flag in memory the other way round: the reload must set it.
            DesignState loaded = designBefore();
            for (const std::string& flag : flags) {
                const auto membro = std::get<bool DesignState::*>(session::findField(flag)->member);
                loaded.*membro = !(saved.*membro);
            }
            e.record().leggi(session::cnn1().query("SELECT * FROM MIXFILE"), loaded);
            for (const std::string& flag : flags)
                EXPECT_EQ(session::findField(flag)->get(loaded), session::findField(flag)->get(saved)) << flag;
        }
    }
}

}  // namespace
}  // namespace storagetest
