#pragma once
// Points of the headless program's start where the runner's tests hold it,
// to end the runner there by a signal: at the step KORVANE_PAUSE_AT names,
// the step's name is written to the descriptor KORVANE_PAUSE_FD and the
// program waits until the other end is shut. Without them, nothing happens.

namespace headless {

// `step`: "worker", "folder", "init.ini", "database", "program".
void pausePoint(const char* step);

}  // namespace headless
