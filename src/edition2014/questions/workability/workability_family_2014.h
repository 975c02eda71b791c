#pragma once
// The earlier edition over the current family: its consistency, maximum size, aggregate type and proportioning.

namespace edition2014 {

// Registers the family's windows of this edition over the current ones and
// overlays the codes it answers otherwise, adds or (without handler) drops.
void registraFamigliaLavorabilita2014();

}  // namespace edition2014
