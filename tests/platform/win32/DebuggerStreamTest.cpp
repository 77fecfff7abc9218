// A program of its own, since it stands in for fopen: a host's thread may write to the debugger while the process
// exits, and the exit tears down every stream of the C library, those that the thread has just opened among them.
#include <dlfcn.h>

#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/win32/Debugger.h"

namespace {

int streamsOpened = 0;

std::FILE* Open(const char* name, const char* path, const char* mode) {
    ++streamsOpened;
    using Fopen = std::FILE* (*)(const char*, const char*);
    return reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, name))(path, mode);
}

}  // namespace

extern "C" std::FILE* fopen(const char* path, const char* mode) {
    return Open("fopen", path, mode);
}

extern "C" std::FILE* fopen64(const char* path, const char* mode) {
    return Open("fopen64", path, mode);
}

namespace {

TEST(Debugger, LooksForADebuggerWithoutAStreamThatTheExitTearsDown) {
    OutputDebugStringA("a line for nobody");
    OutputDebugStringW(L"and another");
    EXPECT_EQ(streamsOpened, 0);
}

}  // namespace
