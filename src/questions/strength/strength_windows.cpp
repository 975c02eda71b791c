/*
 * Joins the rows of the four families into one list, in the order specimens and steam, class and
 * control, flexural and tensile, formwork. The list is built once, on the first call, and kept in
 * a static, so the span returned stays valid for the whole run.
 */
#include "questions/strength/strength_windows.h"

#include "questions/strength/strength_rows.h"

namespace questions {

namespace {

std::vector<wizard::QuestionRow> righe() {
    std::vector<wizard::QuestionRow> tutte;
    for (auto famiglia : {righeProviniEVapore, righeClasseEControllo, righeFlessioneTrazione, righeScassero}) {
        // The rows are moved out of each family's temporary vector.
        for (wizard::QuestionRow& r : famiglia()) tutte.push_back(std::move(r));
    }
    return tutte;
}

}  // namespace

std::span<const wizard::QuestionRow> finestreResistenza() {
    static const std::vector<wizard::QuestionRow> tutte = righe();
    return tutte;
}

}  // namespace questions
