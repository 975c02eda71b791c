#pragma once
// The runner ended by a signal that ends a process and may be caught: its
// folders go first, then it ends as that signal ends a process, so its exit
// status names the signal. A signal it was started ignoring (as nohup
// starts it) stays ignored. SIGKILL and SIGSTOP cannot be caught; the
// signals of a fault in the runner's own code (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGTRAP, SIGSYS) keep their default action, as nothing can be
// trusted to run after them; so does an abort of the runner's own (its
// SIGABRT), which the C library delivers to the thread that aborts.

namespace scenario {

// To be called first in main, before any other thread starts: the signals
// are blocked in every thread the process will have, and one thread of
// their own waits for those sent to the process.
void removeOwnFoldersOnEndingSignals();

// A signal that one of this thread's own calls raised waits on the thread,
// blocked: SIGPIPE from a write to a pipe whose reader has gone, SIGXFSZ
// from a write past the file size limit. It ends the runner now, as it
// would have at that call; nothing happens when none waits. To be called
// after each command of the script and once the output is flushed.
void endBySignalsRaisedHere();

}  // namespace scenario
