#pragma once
// The runner in two processes: this one, the supervisor, makes a folder of
// its own in the temporary folder and starts the script in a process of its
// own, the worker, whose temporary folder that folder is. Once the worker
// has gone, however it went, the supervisor removes the folder with
// everything in it. A signal that ends the runner (endingSignals) ends the
// worker first, by SIGKILL, wherever it is: nothing the worker would do
// next is done, such as a start that finds its init.ini gone and makes the
// user's database. The worker keeps the default action of every signal, so
// a closed pipe, a file size limit and a fault end it at the write or the
// fault, and the supervisor then ends as the worker ended.

#include <functional>

namespace scenario {

// Runs `work` in the worker and returns its status there, for main to
// return, so that what the worker wrote is flushed as a process exits. In
// the supervisor it returns the worker's exit status, or 2 when the folder
// or the worker could not be made (told on standard error); it does not
// return when a signal ended the runner or the worker.
int runInWorker(const std::function<int()>& work);

}  // namespace scenario
