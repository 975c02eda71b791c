#pragma once
// The help window: the text stored for the window now asking, editable and
// savable when DEBUG is on.

#include "platform/forms/window.h"

namespace shell {

class frmHelp : public forms::Window {
public:
    frmHelp();
    void onLoad() override;
    void salva();
};

// The "?" menu: help for the window whose code is in TabForm.
void mostraHelp();

}  // namespace shell
