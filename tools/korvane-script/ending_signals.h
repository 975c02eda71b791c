#pragma once
// The signals that end the runner from outside, and how it ends by one, so
// that its exit status names the signal.

#include <csignal>

namespace scenario {

// Every signal whose default action ends a process and that may be caught,
// but those the runner was started ignoring (as nohup starts it), which
// stay ignored, and those of a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS), which keep their default action: nothing can be trusted
// to run after a fault in the process that had it.
sigset_t endingSignals();

// Ends the process by `signal` with its default action, without a core
// file: the process that ends so did not fault, and its working folder is
// the user's.
[[noreturn]] void endBy(int signal);

}  // namespace scenario
