#pragma once
// SALVA of a completed sieve-analysis sheet with a special word in one of
// its number boxes, box by box, or with a density or an absorption no
// aggregate can have: the save must refuse it in words and write nothing.
// The word is put in the box whatever the box's lock, as a row the old
// program stored with an infinity shows it once loaded into the sheet.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aggregates/entry/sieve_sheet.h"
#include "platform/forms/messages.h"
#include "platform/forms/user_actions.h"
#include "support/special_numbers.h"

namespace testing_support {

// Returns how many number boxes the sheet has (every text box but the code
// and the name); `rows` counts the rows of aggregati.
inline int expectSpecialWordsRefusedBySave(aggregates::SchedaAnalisi& s, const forms::QueueMessagePort& port,
                                           const std::function<long long()>& rows) {
    int boxes = 0;
    for (const auto& box : s.controls()) {
        if (box->kind() != forms::ControlKind::TextBox || box->name() == "txtCodice" || box->name() == "txtAggregato")
            continue;
        ++boxes;
        const std::string before = box->text();
        for (const char* word : paroleSpeciali) {
            box->setText(word);
            forms::userClick(s.control("cmdSalva"));
            const std::string message = port.shown().empty() ? "" : port.shown().back().text;
            EXPECT_TRUE(message.starts_with("Valore non numerico per ") &&
                        message.ends_with(" : '" + std::string(word) + "'"))
                << box->name() << " \"" << word << "\": " << message;
            if (rows() != 0) {
                ADD_FAILURE() << box->name() << " \"" << word << "\" was stored";
                return boxes;  // the sheet has closed
            }
        }
        box->setText(before);
    }
    return boxes;
}

// Densities and absorptions out of their limits, typed as users mistype
// them (a unit, an exponent, a sign), are refused naming the box and the
// limits; the limits themselves are saved. Ends with the sheet saved.
inline void expectImpossibleFiguresRefusedBySave(aggregates::SchedaAnalisi& s, const forms::QueueMessagePort& port,
                                                 const std::function<long long()>& rows) {
    struct Case {
        const char* box;
        const char* text;
        const char* field;
        const char* limits;
    };
    const char* const density = "ammessi da 0,5 a 8 kg/l";
    const char* const absorption = "ammessi da 0 a 100 %";
    const Case cases[] = {
        {"txtMassaVolumicaVal", "0", "Massa volumica", density},
        {"txtMassaVolumicaVal", "1e-400", "Massa volumica", density},
        {"txtMassaVolumicaVal", "0,49", "Massa volumica", density},
        {"txtMassaVolumicaVal", "8,01", "Massa volumica", density},
        {"txtMassaVolumicaVal", "2650", "Massa volumica", density},
        {"txtMassaVolumicaVal", "1e308", "Massa volumica", density},
        {"txtMassaVolumicaVal", "-2,65", "Massa volumica", density},
        {"txtAssorbimentoVal", "-0,1", "Assorbimento", absorption},
        {"txtAssorbimentoVal", "100,1", "Assorbimento", absorption},
        {"txtAssorbimentoVal", "1e308", "Assorbimento", absorption},
    };
    for (const Case& c : cases) {
        forms::Control& box = s.control(c.box);
        const std::string before = box.text();
        box.setText(c.text);
        forms::userClick(s.control("cmdSalva"));
        const std::string message = port.shown().empty() ? "" : port.shown().back().text;
        EXPECT_EQ(message, std::string("Valore non ammesso per ") + c.field + " : '" + c.text + "' (" + c.limits + ")");
        if (rows() != 0) {
            ADD_FAILURE() << c.box << " \"" << c.text << "\" was stored";
            return;  // the sheet has closed
        }
        box.setText(before);
    }
    s.control("txtMassaVolumicaVal").setText("8");
    s.control("txtAssorbimentoVal").setText("100");
    forms::userClick(s.control("cmdSalva"));
    EXPECT_EQ(rows(), 1);
}

}  // namespace testing_support
