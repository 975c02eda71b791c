#pragma once
// Answers of the formwork-removal questions. Each runs after the
// dispatcher's prologue and reads FormResponse.

namespace questions {

// The part of "15" both editions share: the accelerator factor back to 1
// and, for an age of 1, 3 or 7 days, the temperature question. True when
// the answer was an age.
bool sceltaGiorniScassero();
// The part of "15_x_x_n" both editions share: the limit rapACScassero of
// the strength the standard curve must show at the removal age, and the
// governing ratio lowered to it.
void limiteScassero(double richiesta);

void risposta15();        // "15": strength at removal required, and at which age
void risposta15_x();      // "15_x": curing temperature band
void risposta15_x_x();    // "15_x_x": accelerating admixture
void risposta15_x_x_n();  // "15_x_x_n": strength required at removal

}  // namespace questions
