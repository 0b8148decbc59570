/*
 * Checks, for SIGTERM and SIGINT in turn, that a SignalWake makes its descriptor readable when a
 * signal is raised, passes the signal on to the handler set before it, and leaves an ignored
 * signal ignored. Each test sets its Disposition before constructing the SignalWake, so the
 * destructors undo the two in reverse order.
 */
#include "platform/backend/sdl/signal_wake.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

namespace {

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // The zero timeout makes poll return at once, so an idle descriptor gives false instead of
  // blocking the test.
  return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

void (*handlerOf(int sig))(int) {
  struct sigaction current {};
  sigaction(sig, nullptr, &current);
  return current.sa_handler;
}

// Sets a signal's disposition for one test and puts the old one back.
struct Disposition {
  int sig;
  struct sigaction saved {};
  Disposition(int s, void (*handler)(int)) : sig(s) {
    struct sigaction a {};
    a.sa_handler = handler;
    sigemptyset(&a.sa_mask);
    sigaction(sig, &a, &saved);
  }
  ~Disposition() { sigaction(sig, &saved, nullptr); }
};

volatile sig_atomic_t chained = 0;
void countingHandler(int) { chained = chained + 1; }

struct SignalWakeTest : ::testing::TestWithParam<int> {};

TEST_P(SignalWakeTest, ASignalIgnoredAtStartStaysIgnoredAndWakesNothing) {
  Disposition ignored(GetParam(), SIG_IGN);
  backend::SignalWake wake;
  ASSERT_GE(wake.fd(), 0);
  EXPECT_EQ(handlerOf(GetParam()), SIG_IGN);
  raise(GetParam());
  EXPECT_FALSE(readable(wake.fd()));
}

TEST_P(SignalWakeTest, AHandledSignalWakesTheLoopAndStillReachesTheEarlierHandler) {
  Disposition earlier(GetParam(), countingHandler);
  chained = 0;
  {
    backend::SignalWake wake;
    ASSERT_GE(wake.fd(), 0);
    raise(GetParam());
    EXPECT_TRUE(readable(wake.fd()));
    EXPECT_EQ(chained, 1);
    wake.drain();
    EXPECT_FALSE(readable(wake.fd()));
  }
  // The inner scope has destroyed wake by now, while earlier still holds, so the counting handler
  // must be back in force.
  EXPECT_EQ(handlerOf(GetParam()), countingHandler);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, SignalWakeTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

}  // namespace
