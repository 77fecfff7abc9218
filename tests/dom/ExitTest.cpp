#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// Runs the program with the arguments, and gives its status as waitpid does.
int StatusOfRun(const char* program, std::vector<const char*> arguments = {}) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) != 0) {
        return -1;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child ? status : -1;
}

std::string Told(int status) {
    return WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                               : "status " + std::to_string(WEXITSTATUS(status));
}

// A run that aborts, crashes or draws a report from a sanitizer, which exits with a code of its own, fails.
TEST(ExitTest, AHostExitsCleanlyWhileItsThreadsParseAndWalk) {
    for (const char* host : {LINKED_HOST, LOADING_HOST}) {
        for (int run = 0; run < RUNS; ++run) {
            const int status = StatusOfRun(host);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << host << ", run " << run << ": " << Told(status);
        }
    }
}

// The host frees a libxml2 document of its own after the library has gone, whenever it unloads the library.
TEST(ExitTest, AHostThatUsesLibxml2ItselfExitsCleanlyWhenEverItUnloadsTheLibrary) {
    for (const char* when : {"before-exit", "in-a-global", "in-an-exit-handler", "never"}) {
        for (const char* first : {"", "reloaded"}) {
            for (int run = 0; run < UNLOADING_RUNS; ++run) {
                const int status = StatusOfRun(UNLOADING_HOST, {when, first});
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "unloaded " << when << " " << first << ", run " << run << ": " << Told(status);
            }
        }
    }
}

}  // namespace
