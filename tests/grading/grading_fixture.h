/*
 * Gives the grading tests a scratch archive and session through GradingTest, two sample gradings
 * and a way to archive aggregates and hand their codes to the design's slots. SetUp writes the
 * schema, opens the design connection and registers the windows and question families before it
 * fills the design state; TearDown drops the session before putting the '.' separator back. conta
 * and riga query the design connection so tests can check the rows the grading writes.
 */
#pragma once
// An archive built from the schema with the design connection open on it,
// a finished design in the state (UNI EN, Dmax 32, Fuller), the Italian
// decimal comma and the grading's sheets and report windows registered.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "grading/aggregate_slots.h"
#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/question_families.h"
#include "session/aggregate_slots.h"
#include "session/config.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"

// Cumulative % retained on the twenty combination positions, coarsest first.
using Granulometria = std::array<double, grading::numeroVagli>;

// Retains nothing down to position 6, 5 % at position 7 and everything from position 13 on.
inline constexpr Granulometria ghiaia{0, 0, 0, 0, 0, 0, 0, 5, 30, 50, 70, 85, 95, 100, 100, 100, 100, 100, 100, 100};
// Retains nothing above position 13 and 98 % at the finest position.
inline constexpr Granulometria sabbia{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 25, 45, 60, 75, 90, 98};

// Tests usually give only the code, Dmax and modulus; the density 2,65, absorption 1 and the
// coarse grading fill the rest.
struct Aggregato {
    std::string codice;
    double dMax;
    double moduloFinezza;
    double massaVolumica = 2.65;
    double assorbimento = 1;
    Granulometria trattenuto = ghiaia;
};

class GradingTest : public ::testing::Test {
protected:
    void SetUp() override {
        basic::setDecimalSeparator(',');
        // Held in an optional so it is created after the separator is set and destroyed in
        // TearDown before the separator is restored.
        session_.emplace();
        // Kept so messaggi() can read the messages shown during a test.
        port_ = session_->port();
        testing_support::writeDatabase(folder_, "grading", testing_support::schemaScript());
        testing_support::openDesignConnection();
        sheets::registerReportWindows();
        questions::registraFamiglie();

        session::DesignState& s = session::designState();
        // File name "prova" is the name the chart rows are stored under, which the tests query.
        s = session::DesignState{};
        s.nomeFile = "prova";
        s.TipoVagli = grading::serieUNIEN;
        s.dMax = 32;
        s.grafico = "Fuller";
        s.qtAcqua = 185;
        s.qtCemento = 350;
        s.qtAggregato = 1850;
        s.ACRiferimento = 0.5;
    }
    void TearDown() override {
        session_.reset();
        basic::setDecimalSeparator('.');
    }

    static void archivia(const Aggregato& a) {
        std::string colonne = "codice,NomeAggregato,dMax,ModFinezza,massaVolumica,assorbimento,TipoVaglio";
        std::string segni = "?,?,?,?,?,?,?";
        // Every aggregate is archived with TipoVaglio 2; the values follow the column list in the
        // same order.
        db::Params valori{a.codice,        "Aggregato " + a.codice, a.dMax, a.moduloFinezza,
                          a.massaVolumica, a.assorbimento,          2};
        for (int i = 0; i < grading::numeroVagli; ++i) {
            // One retained value per combination position, under the column colonnaVaglio names.
            colonne += "," + grading::colonnaVaglio(i);
            segni += ",?";
            valori.emplace_back(a.trattenuto[static_cast<std::size_t>(i)]);
        }
        session::cnn1().execute("INSERT INTO aggregati (" + colonne + ") VALUES (" + segni + ")", valori);
    }

    // Archives the aggregates and gives their codes to the design, in order.
    static void scegli(std::initializer_list<Aggregato> aggregati) {
        // Codes go to slots 0, 1, 2 in argument order, and the count becomes the design's number
        // of aggregates.
        int slot = 0;
        for (const Aggregato& a : aggregati) {
            archivia(a);
            session::slotAggregati().codiciAggregati[static_cast<std::size_t>(slot++)] = a.codice;
        }
        session::designState().numeroDiAggregati = static_cast<basic::Integer>(slot);
    }

    static long long conta(const std::string& sql, const db::Params& params = {}) {
        return session::cnn1().query(sql, params).recordCount();
    }
    static db::Recordset riga(const std::string& sql, const db::Params& params = {}) {
        db::Recordset r = session::cnn1().query(sql, params);
        // An empty result fails the check but the recordset is still returned.
        EXPECT_FALSE(r.eof()) << sql;
        return r;
    }

    const std::vector<forms::Message>& messaggi() const { return port_->shown(); }

private:
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};
