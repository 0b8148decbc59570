#pragma once
// A termination request (SIGTERM from a desktop logging out, SIGINT from a
// terminal) must wake an idle loop that sleeps in poll() without a deadline.
// SDL turns these signals into a quit event, but the signal may land on any of
// the process's threads (sound, synthesizer), leaving the main thread asleep.
// While a SignalWake lives, each such signal also makes its descriptor
// readable, so the loop's poll() sees it; SDL's own handling still runs. A
// signal that was ignored when the program started is left ignored.
namespace backend {

class SignalWake {
 public:
  SignalWake();
  ~SignalWake();
  SignalWake(const SignalWake&) = delete;
  SignalWake& operator=(const SignalWake&) = delete;

  // Readable after a termination signal; -1 when it could not be set up.
  int fd() const;
  // Empties the descriptor once the wake-up has been taken.
  void drain() const;
  // Makes the descriptor readable, as a signal does; from any thread.
  void poke() const;
};

}  // namespace backend
