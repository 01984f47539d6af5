// One session, several threads: a handle closed while another thread is
// inside a call on it, and threads that share a session. Each case runs in
// a child process, so that a crash shows as that child's end.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "gramcheck/gramcheck.h"
#include "child_process.h"
#include "test_lexicon.h"

using gramcheck::testing::exitOfChild;
using gramcheck::testing::openTestSession;

namespace {

const char *kRules = R"(@format gramcheck-patterns 1
check DOUBLED_WORD
category 29
message The word "%s" is doubled.
end

rule MORE_BETTER
category 5
pattern more <comp>
message "%s" compares twice.
end
)";

// Large enough that freeing it gives its memory back to the system: a call
// still working on a freed session then faults.
std::string bigText() {
    std::string s;
    while (s.size() < (2u << 20)) s += "We saw the the cat. It is more better. ";
    return s;
}

int drain(SessionHandle h) {
    ProblemHandle p;
    ProblemCode c;
    int32_t o, l;
    int n = 0;
    while (GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE) {
        char buf[PROBLEM_TEXT_BUFFER_SIZE];
        GramCheck_GetProblemDescription(h, p, buf, sizeof buf);
        ++n;
    }
    return n;
}

TEST(SessionThreads, ClosingWhileAnotherThreadIsInsideACallIsSafe) {
    const std::string text = bigText();
    EXPECT_EQ(exitOfChild([&] {
                  for (int round = 0; round < 12; ++round) {
                      SessionHandle h = openTestSession(kRules);
                      std::atomic<bool> started{false};
                      std::thread worker([&] {
                          started = true;
                          GramCheck_SetText(h, text.c_str());
                          drain(h);
                          GramCheck_SubstituteText(h, 7, 7, "the");
                          GramCheck_Undo(h);
                      });
                      while (!started) std::this_thread::yield();
                      std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
                      if (GramCheck_CloseSession(h) != 0) _exit(2);
                      worker.join();
                      // Whatever the worker did, the handle is closed now.
                      if (GramCheck_SetText(h, "x") != -1) _exit(3);
                  }
              }),
              0);
}

TEST(SessionThreads, ThreadsSharingASessionTakeTurns) {
    EXPECT_EQ(exitOfChild([] {
                  SessionHandle h = openTestSession(kRules);
                  std::vector<std::thread> threads;
                  for (int t = 0; t < 4; ++t)
                      threads.emplace_back([h, t] {
                          std::string text;
                          for (int i = 0; i < 200 + t * 50; ++i)
                              text += "It is more better and the the cat. ";
                          for (int round = 0; round < 30; ++round) {
                              GramCheck_SetText(h, text.c_str());
                              ProblemHandle p;
                              ProblemCode c;
                              int32_t o = 0, l = 0;
                              for (int k = 0; k < 20 && GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE;
                                   ++k) {
                              }
                              GramCheck_SubstituteText(h, o, l, "better");
                              int32_t w, s, ch, y;
                              GramCheck_GetStatistics(h, &w, &s, &ch, &y, nullptr);
                              GramCheck_Undo(h);
                              char buf[UNDO_TEXT_BUFFER_SIZE];
                              GramCheck_GetUndoOldText(h, buf, sizeof buf);
                              GramCheck_IgnoreProblem(h, 29u << 24, round % 2);
                          }
                      });
                  for (auto &th : threads) th.join();
                  // The session is whole: a pass over a new text is right.
                  GramCheck_IgnoreProblem(h, 29u << 24, 0);
                  GramCheck_SetText(h, "We saw the the cat.");
                  if (drain(h) != 2) _exit(4);  // the doubled word and the statistics
                  GramCheck_CloseSession(h);
              }),
              0);
}

TEST(SessionThreads, ManySessionsOpenedAndClosedOnSeveralThreads) {
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 100; ++round) {
                SessionHandle h = openTestSession(kRules);
                GramCheck_SetText(h, "We saw the the cat.");
                if (drain(h) != 2) ++wrong;
                if (GramCheck_CloseSession(h) != 0) ++wrong;
            }
        });
    for (auto &th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
