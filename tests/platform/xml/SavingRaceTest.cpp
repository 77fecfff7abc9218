// A program of its own, since it stands in for fsync: a test acts there, after a save has written all and before it
// renames, as another process could.
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "tests/platform/xml/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::function<void()> beforeSync;

}  // namespace

extern "C" int fsync(int descriptor) {
    if (const std::function<void()> act = std::exchange(beforeSync, nullptr)) {
        act();
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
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

}  // namespace
}  // namespace Engine
