#pragma once
// Answers of the flexural and tensile questions. Each runs after the
// dispatcher's prologue and reads FormResponse.

#include <string>

#include "rules/strength_classes.h"

namespace questions {

void risposta14();    // "14": flexural, tensile or neither
void risposta14_1();  // "14_1": aggregate type for the flexural value
void risposta14_2();  // "14_2": aggregate type for the tensile value
// "14_1_1": the flexural value, its limit (a/c)4 and, under steam curing,
// the final strength by the class rounding with the edition's classes;
// then the formwork question, or the consistency class under steam curing.
void calcolaFlessionedashell(const rules::ClassiEdizione& classi);
// "14_2_1": the tensile value with the requirement's word on the panel, the
// class rounding with the edition's classes, and what follows under steam
// curing (the final strength on the panel and frmQuery16, in the edition's
// order).
void risposta14_2_1(const std::string& parola, const rules::ClassiEdizione& classi, void (*conVapore)());

}  // namespace questions
