#pragma once
// SALVA of a completed sieve-analysis sheet with a special word in one of
// its number boxes, box by box: the save must refuse it in words and write
// nothing. The word is put in the box whatever the box's lock, as a row the
// old program stored with an infinity shows it once loaded into the sheet.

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

}  // namespace testing_support
