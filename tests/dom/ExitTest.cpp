#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include <gtest/gtest.h>

namespace {

/// Runs the program, and gives its status as waitpid does.
int StatusOfRun(const char* program) {
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        return -1;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child ? status : -1;
}

// A run that aborts, crashes or draws a report from a sanitizer, which exits with a code of its own, fails.
TEST(ExitTest, AHostExitsCleanlyWhileItsThreadsParseAndWalk) {
    for (const char* host : {LINKED_HOST, LOADING_HOST}) {
        for (int run = 0; run < RUNS; ++run) {
            const int status = StatusOfRun(host);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << host << ", run " << run << ": " << (WIFSIGNALED(status) ? "signal " : "status ")
                << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        }
    }
}

}  // namespace
