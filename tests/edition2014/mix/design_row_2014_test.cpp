#include "edition2014/mix/design_row.h"

#include "mix_2014_fixture.h"
#include "session/connection.h"

namespace {

class DesignRow2014 : public Mix2014Test {
protected:
    // A finished design of cubes without steam curing or formwork removal.
    static session::DesignState design() {
        session::DesignState s = state();
        s.nomeFile = "Ponte";
        s.rckSel = 30;
        s.kDelta = 3.5;
        s.rckFinale = 34;
        s.rck28 = 34;
        s.TipoNorma = 1;
        s.Impermeabile = true;
        s.slumpGet = 6;
        s.slumpCent = 12;
        s.perdLavSlump = 5;
        s.valRidPRitardante = 60;
        s.dMax = 32;
        s.mvAggregato = 2.65;
        s.Aggregato = "";
        s.additivoAerante = true;
        s.valRiduzioneAerante = 15;
        s.ariaIntIng = 15;
        s.qtAcqua = 180;
        s.qtCemento = 350;
        s.ACRiferimento = 0.51;
        s.qtAggregato = 1800;
        return s;
    }
    static std::string stored(const std::string& column) {
        return value("SELECT " + column + " FROM MIXFILE WHERE NOMEMIX = 'Ponte'");
    }
};

TEST_F(DesignRow2014, WritesSixtyEightColumnsAsThisEditionHasThem) {
    basic::setDecimalSeparator(',');
    edition2014::rigaMix2014().inserisci(session::cnn1(), "MIXFILE", design(), storage::Scopo::salvataggio);
    EXPECT_EQ(stored("tipovaglio IS NULL"), "1");
    EXPECT_EQ(stored("impermeabilita"), "impermeabile secondo norma UNI EN 12390-8");
    EXPECT_EQ(stored("classeConsistenza"), "SCC");
    EXPECT_EQ(stored("tipoAggregati"), "");
    EXPECT_EQ(stored("rckFinale"), "30");  // 34 − intM(3.5)
    EXPECT_EQ(stored("ModuloElasticoSec"), "31200");
    EXPECT_EQ(stored("ModuloEuro28g"), "30100");
    EXPECT_EQ(stored("fck"), "25");  // the cylinder class of 30
    EXPECT_EQ(stored("classeConsistenzaMiscela"), "14");
    EXPECT_EQ(stored("kDelta"), "3,5");
    EXPECT_EQ(stored("tipoNorma"), "UNI 11104");
    EXPECT_EQ(stored("prestagionatura"), " ");
    EXPECT_EQ(stored("rcmv18 + rcmv28sel + giorniScassero + rckScassero"), "0");
}

TEST_F(DesignRow2014, ColumnsWithoutAPairOrAStandard) {
    session::DesignState s = design();
    s.rckFinale = 37;  // 33 has no cylinder class
    s.TipoNorma = 0;   // before any design
    s.slumpGet = 0;
    edition2014::rigaMix2014().inserisci(session::cnn1(), "MIXFILE", s, storage::Scopo::salvataggio);
    EXPECT_EQ(stored("fck"), "0");
    EXPECT_EQ(stored("tipoNorma"), "0");
    EXPECT_EQ(stored("classeConsistenza"), "S0");
}

// The print row holds the cube and the cylinder strength the summary sheet
// prints, for either specimen and never 0: the class of the other kind that
// the table pairs with the design's, else the strength converted by 0.8.
// The saved design keeps the row of this edition (the strength as it is,
// fck its cylinder class), which reloading reads back.
TEST_F(DesignRow2014, PrintRowHoldsTheCubeAndTheCylinderStrength) {
    using enum storage::Scopo;
    struct Case {
        const char* specimens;
        basic::Integer rckFinale;  // less intM(3.5) = 4
        storage::Scopo scopo;
        const char* rck;
        const char* fck;
    };
    const Case cases[] = {
        {"Cylinder", 36, stampa, "40", "32"},    // 32 is the cylinder class of 40
        {"Cylinder", 37, stampa, "41", "33"},    // 33 has no pair: 33 / 0.8 + 0.5 = 41.75, cut
        {"Cylinder", 30, stampa, "33", "26"},    // 26 has no pair: 26 / 0.8 = 32.5, halves up
        {"Cilindrici", 34, stampa, "37", "30"},  // 30 pairs with 37
        {"Cubici", 37, stampa, "33", "26"},      // 33 has no pair: 33 × 0.8 = 26.4, + 0.5 cut
        {"Cubici", 34, stampa, "30", "25"},     {"Cylinder", 36, salvataggio, "32", "0"},
    };
    for (const Case& c : cases) {
        const std::string table = c.scopo == stampa ? "stampa" : "MIXFILE";
        SCOPED_TRACE(std::string(c.specimens) + " " + std::to_string(c.rckFinale) + " " + table);
        sql("DELETE FROM MIXFILE");
        sql("DELETE FROM stampa");
        session::DesignState s = design();
        s.Cubici = c.specimens;
        s.rckFinale = c.rckFinale;
        edition2014::rigaMix2014().inserisci(session::cnn1(), table, s, c.scopo);
        EXPECT_EQ(value("SELECT rckFinale FROM " + table), c.rck);
        EXPECT_EQ(value("SELECT fck FROM " + table), c.fck);
    }
}

// Only the print row of cylinders scales the strength at formwork removal
// to its cylinder value; the saved design keeps it as typed.
TEST_F(DesignRow2014, FormworkStrengthScaledOnlyInThePrintRowOfCylinders) {
    using enum storage::Scopo;
    struct Case {
        const char* specimens;
        storage::Scopo scopo;
        const char* stored;
    };
    const Case cases[] = {
        {"Cilindrici", stampa, "20"}, {"cilindrici", stampa, "20"}, {"Cilindrici", salvataggio, "25"},
        {"Cylinder", stampa, "20"},   {"Cubici", stampa, "25"},
    };
    for (const Case& c : cases) {
        const std::string table = c.scopo == stampa ? "stampa" : "MIXFILE";
        SCOPED_TRACE(std::string(c.specimens) + " " + table);
        sql("DELETE FROM MIXFILE");
        sql("DELETE FROM stampa");
        session::DesignState s = design();
        s.Cubici = c.specimens;
        s.ggScassero = 3;
        s.rckScassero = 25.6;
        edition2014::rigaMix2014().inserisci(session::cnn1(), table, s, c.scopo);
        EXPECT_EQ(value("SELECT rckScassero FROM " + table), c.stored);
    }
}

// What the row keeps comes back whole, under either decimal separator, and
// what it does not keep stays as it was.
TEST_F(DesignRow2014, ReadsBackWhatItWrote) {
    for (char separator : {',', '.'}) {
        basic::setDecimalSeparator(separator);
        sql("DELETE FROM MIXFILE");
        session::DesignState s = design();
        s.Cubici = "Cilindrici";
        s.rckFinale = 35;
        s.Vapore = true;
        s.deVaporePres = "3 ore";
        s.modRck18h = 60;
        s.modRck28gg = 100;
        s.tpoAdditivo = "PL 0.36";
        edition2014::rigaMix2014().inserisci(session::cnn1(), "MIXFILE", s, storage::Scopo::salvataggio);

        session::DesignState back;
        back.TipoVagli = 7;
        back.CloruroVal = "CL 0,20";
        edition2014::rigaMix2014().leggi(session::cnn1().query("SELECT * FROM MIXFILE"), back);
        EXPECT_EQ(back.rckFinale, 35) << separator;
        EXPECT_EQ(back.kDelta, 3.5) << separator;
        EXPECT_EQ(back.mvAggregato, 2.65) << separator;
        EXPECT_EQ(back.dMax, 32) << separator;
        EXPECT_EQ(back.slumpGet, 6) << separator;
        EXPECT_TRUE(back.Impermeabile) << separator;
        EXPECT_TRUE(back.additivoAerante) << separator;
        EXPECT_EQ(back.valRiduzioneAerante, 15) << separator;
        EXPECT_TRUE(back.Vapore) << separator;
        EXPECT_EQ(back.modRck18h, 60) << separator;
        EXPECT_EQ(back.modRck28gg, 100) << separator;
        EXPECT_EQ(back.Cubici, "Cilindrici") << separator;
        EXPECT_EQ(back.TipoVagli, 7) << separator;
        EXPECT_EQ(back.CloruroVal, "CL 0,20") << separator;
    }
}

}  // namespace
