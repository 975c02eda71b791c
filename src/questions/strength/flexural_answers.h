#pragma once
// Answers of the flexural and tensile questions. Each runs after the
// dispatcher's prologue and reads FormResponse; the flexural value ("14_1_1")
// is the rules' calcolaFlessionedashell.

namespace questions {

void risposta14();      // "14": flexural, tensile or neither
void risposta14_1();    // "14_1": aggregate type for the flexural value
void risposta14_2();    // "14_2": aggregate type for the tensile value
void risposta14_2_1();  // "14_2_1": the tensile value
// Of "14_2_1": the tensile value into rckTrazioneSel, its limit (a/c)4 and
// the governing ratio lowered to it; the panel is not written.
void limiteTrazione();

}  // namespace questions
