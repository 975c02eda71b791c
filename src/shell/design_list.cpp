#include "shell/design_list.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/list_filling.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "shell/design_opening.h"
#include "storage/saved_designs.h"

namespace shell {

namespace {
forms::Control& addButton(forms::Window& w, const char* name, const char* caption, int left, int width) {
    auto& b = w.add(forms::ControlKind::CommandButton, name);
    b.caption = caption;
    b.font.size = 13.5;
    b.font.bold = true;
    b.left = left, b.top = 6120, b.width = width, b.height = 732;
    return b;
}
}  // namespace

frmElenco::frmElenco(const storage::RigaMix& riga) : forms::Window("frmElenco"), riga_(riga) {
    borderless = true;
    width = 11595;
    height = 7485;
    backColor = forms::blu;

    auto& title = add(forms::ControlKind::Label, "lblTitle");
    title.caption = "Carica Mix-Design";
    title.alignment = forms::Alignment::Center;
    title.font.size = 18;
    title.font.bold = true;
    title.foreColor = forms::celeste;
    title.backTransparent = true;
    title.left = 480, title.top = 0, title.width = 10692, title.height = 492;

    auto& question = add(forms::ControlKind::Label, "lblTesto1");
    question.caption = "Selezionare il mix che si vuole aprire";
    question.font.size = 13.5;
    question.foreColor = forms::celeste;
    question.backTransparent = true;
    question.left = 480, question.top = 1080, question.width = 10692, question.height = 372;

    auto& list = add(forms::ControlKind::ListBox, "List1");
    list.onDblClick = [this] { apriSelezionato(); };
    list.font.size = 13.5;
    list.font.bold = true;
    list.left = 1680, list.top = 2040, list.width = 6375, list.height = 2940;

    addButton(*this, "cmdConferm", "Conferma", 4200, 2412).onClick = [this] { apriSelezionato(); };
    auto& esci = addButton(*this, "cdmEsc", "Esci", 6840, 2412);
    esci.onClick = [this] { unload(); };
    esci.cancel = true;
    addButton(*this, "cdmCanc", "Cancella", 9480, 1935).onClick = [this] { cancella(); };
}

void frmElenco::onLoad() {
    top = 1000;
    left = 1000;
}

void frmElenco::riempi() {
    db::Recordset rows = storage::MixSalvati(session::cnn1()).elenco();
    forms::riempiLista(control("List1"), rows, storage::kColonnaNomeMix);
}

std::string frmElenco::selezionato() const {
    const forms::Control& list = control("List1");
    return list.listIndex() >= 0 ? list.text() : "";
}

void frmElenco::apriSelezionato() {
    const std::string nome = selezionato();
    const int riga = control("List1").listIndex();
    if (caricaDati(nome, riga_) != Caricamento::NonPiuSalvato) return;
    // Another program deleted or renamed it since the list was filled: the
    // list shows what is saved now before the user is told, with the
    // keyboard on the row where the missing design stood (the last one
    // when it stood last). The names are in order, so a renamed design is
    // there or near, and the arrow keys go on from where the user was.
    riempi();
    forms::Control& lista = control("List1");
    lista.setListIndex(std::min(riga, static_cast<int>(lista.items.size()) - 1));
    lista.setFocus();
    forms::msgBox("Il mix " + nome +
                      " non è più tra i mix salvati: un altro programma lo ha cancellato o rinominato.\r"
                      "L'elenco dei mix è stato aggiornato.",
                  forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
}

void frmElenco::cancella() {
    const std::string name = selezionato();
    if (!name.empty()) storage::MixSalvati(session::cnn1()).cancella(name);
    else forms::msgBox("Selezionare il Mix \r prima di premere ' Cancella ' ");
    riempi();
}

frmElenco& elenco() { return forms::form<frmElenco>("frmElenco"); }

}  // namespace shell
