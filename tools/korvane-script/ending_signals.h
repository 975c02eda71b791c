#pragma once
// The runner ended by SIGTERM, SIGHUP or SIGINT: its folders go first, then
// it ends as the signal ends a process, so its exit status names the
// signal. SIGKILL cannot be caught and leaves them.

namespace scenario {

// To be called first in main, before any other thread starts: the signals
// are blocked in every thread the process will have, and one thread of
// their own waits for them. A signal the runner was started ignoring (as
// nohup starts it) stays ignored.
void removeOwnFoldersOnEndingSignals();

}  // namespace scenario
