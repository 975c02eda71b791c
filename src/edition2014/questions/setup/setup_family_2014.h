#pragma once
// The earlier edition over the current family: its structure and steam-cycle answers.

namespace edition2014 {

// Registers the family's windows of this edition over the current ones and
// overlays the codes it answers otherwise, adds or (without handler) drops.
void registraFamigliaImpostazione2014();

}  // namespace edition2014
