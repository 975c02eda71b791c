#pragma once
// Answers of the specimen question and of the steam-cured strength
// questions. Each runs after the dispatcher's prologue and reads
// FormResponse.

namespace questions {

// "5": cubes or cylinders; the strength the cement can reach, and under
// steam curing the cycle's percentages and the first steam question.
void risposta5();
// "6" to "9": the strength required after the steam cycle at 18 hours, 1,
// 3 and 7 days; "10": at 28 days, which settles the steam limit (a/c)5.
void risposta6();
void risposta7();
void risposta8();
void risposta9();
void risposta10();

}  // namespace questions
