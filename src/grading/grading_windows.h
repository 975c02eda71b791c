#pragma once
// The two after-mix sheets of the grading, registered with the application.

namespace grading {

// frmQuery29 (moisture correction) and frmQuery30 (custom combination).
void registerGradingWindows();

} // namespace grading
