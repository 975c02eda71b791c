#pragma once
// The rows of the specimen, strength, control, flexural and formwork
// windows, one function per family; strength_windows.cpp joins them.

#include <vector>

#include "wizard/question_row.h"

namespace questions {

std::vector<wizard::QuestionRow> righeProviniEVapore();     // frmQuery5, frmQuery6..10
std::vector<wizard::QuestionRow> righeClasseEControllo();   // frmQuery11, 12, 12_B, 13
std::vector<wizard::QuestionRow> righeFlessioneTrazione();  // frmQuery14 and its follow-ups
std::vector<wizard::QuestionRow> righeScassero();           // frmQuery15 and its follow-ups

// The check of frmQuery12_B: whether the chosen cement reaches the class
// plus the margin of this standard deviation; tells the user when not.
bool controllaDatiScarto(double scarto);

}  // namespace questions
