#pragma once
// Answers of the consistency, transport and workability-loss questions.
// Each runs after the dispatcher's prologue and reads FormResponse; an
// answer its table does not hold changes nothing.

namespace questions {

void risposta16();     // "16": consistency class at casting
void risposta17();     // "17": transport time band
void risposta18();     // "18": transport temperature, then the slump lost in transport
void risposta18_ec();  // "18_ec": remedy against the loss (R, FR, SR, SA) or LM
void risposta18_SR();  // "18_SR": dose of the retarding superplasticiser
void risposta18_SA();  // "18_SA": dose of the acrylic superplasticiser

}  // namespace questions
