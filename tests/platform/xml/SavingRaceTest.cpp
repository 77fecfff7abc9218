// A program of its own, since it stands in for fsync and the renames: a test acts there, after a save has written all
// and before it renames, as another process could, or follows the order in which the save makes its changes durable.
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/xml/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::function<void()> beforeSync;

/// Runs at every fsync, while a test looks.
std::function<void()> atEachSync;

/// "rename", or "fsync" and what was synced, while a test listens.
std::vector<std::string>* heard = nullptr;

void Hear(std::string call) {
    if (heard != nullptr) {
        heard->push_back(std::move(call));
    }
}

std::string PathOf(int descriptor) {
    std::string path(4096, '\0');
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    path.resize(std::max<ssize_t>(readlink(link.c_str(), path.data(), path.size()), 0));
    return path;
}

}  // namespace

extern "C" int fsync(int descriptor) {
    if (const std::function<void()> act = std::exchange(beforeSync, nullptr)) {
        act();
    }
    if (atEachSync) {
        atEachSync();
    }
    Hear("fsync " + PathOf(descriptor));
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Hear("rename");
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return renameat2(fromFolder, from, toFolder, to, 0);
}

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::ptrdiff_t CountEntries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(Saving, AFolderMovedBeforeTheRenameTakesTheFileAlong) {
    for (const bool replaces : {false, true}) {
        SCOPED_TRACE(replaces ? "replacing" : "new");
        const TemporaryFolder folder;
        fs::create_directory(folder / "old");
        if (replaces) {
            folder.Write("old/a.xml", "old");
        }
        beforeSync = [&] {
            fs::rename(folder / "old", folder / "moved");
            folder.Write("old/a.xml", "other");
        };
        ASSERT_EQ(Parsed("<new/>").Save(folder / "old/a.xml"), S_OK);
        EXPECT_EQ(folder.Read("moved/a.xml"), "<new/>");
        EXPECT_EQ(folder.Read("old/a.xml"), "other");
        EXPECT_EQ(CountEntries(folder / "moved"), 1);
        EXPECT_EQ(CountEntries(folder / "old"), 1);
    }
}

// Else a power loss soon after a save that returned could bring the old file back, or lose a new one.
TEST(Saving, SyncsTheFolderAfterTheRename) {
    for (const bool replaces : {false, true}) {
        SCOPED_TRACE(replaces ? "replacing" : "new");
        const TemporaryFolder folder;
        if (replaces) {
            folder.Write("a.xml", "old");
        }
        std::vector<std::string> calls;
        heard = &calls;
        const HRESULT saved = Parsed("<new/>").Save(folder / "a.xml");
        heard = nullptr;
        ASSERT_EQ(saved, S_OK);
        const auto rename = std::find(calls.rbegin(), calls.rend(), "rename");
        ASSERT_NE(rename, calls.rend());
        EXPECT_TRUE(std::find(calls.rbegin(), rename, "fsync " + folder.Path().string()) != rename)
            << testing::PrintToString(calls);
    }
}

// A kill from then on would leave a copy of the old file under another name, which nothing removes.
TEST(Saving, TheFolderHoldsNothingButTheFileWhenItIsSynced) {
    const TemporaryFolder folder;
    folder.Write("a.xml", "old");
    std::vector<std::ptrdiff_t> entries;
    atEachSync = [&] { entries.push_back(CountEntries(folder.Path())); };
    const HRESULT saved = Parsed("<new/>").Save(folder / "a.xml");
    atEachSync = nullptr;
    ASSERT_EQ(saved, S_OK);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back(), 1);
    EXPECT_EQ(folder.Read("a.xml"), "<new/>");
}

}  // namespace
}  // namespace Engine
