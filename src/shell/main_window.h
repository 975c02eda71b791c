#pragma once
// The main window: the frame in which every other window opens, its menus
// and the start-up of a run.

#include "platform/forms/window.h"

namespace shell {

class frmMDI : public forms::Window {
public:
    frmMDI();
    void onLoad() override;
    void onUserClose() override;

    // Nuovo: starts a new design.
    void aperturaFinestra();

private:
    void carica();
    void aggregati();
    void esci();
};

frmMDI& mdi();

}  // namespace shell
