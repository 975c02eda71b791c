#pragma once
// The two after-mix sheets: the moisture correction (frmQuery29) and the
// custom combination (frmQuery30).

namespace questions {

void registraFogliDopoMiscela();

}  // namespace questions
