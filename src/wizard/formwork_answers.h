#pragma once
// Answers of the formwork-removal questions. Each runs after the
// dispatcher's prologue and reads FormResponse.

namespace wizard {

void risposta15();       // "15": strength at removal required, and at which age
void risposta15_x();     // "15_x": curing temperature band
void risposta15_x_x();   // "15_x_x": accelerating admixture
void risposta15_x_x_n(); // "15_x_x_n": strength required at removal

} // namespace wizard
