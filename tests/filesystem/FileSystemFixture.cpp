/*
 * Turns the types of the file system into plain strings and back, so that a test can compare a
 * path, a failure or a whole folder tree in one expectation.
 */
#include "tests/filesystem/FileSystemFixture.h"

#include <fstream>
#include <sstream>

#include "DrevanVelkor/FileException.h"
#include "DrevanVelkor/SystemException.h"

namespace {

std::string Describe(const fs::directory_entry& entry) {
    // Links come first because status() and is_regular_file() follow them, which would describe
    // the target instead.
    if (entry.is_symlink()) {
        return "-> " + fs::read_symlink(entry).string();
    }
    std::ostringstream text;
    if ((entry.status().permissions() & fs::perms::owner_write) == fs::perms::none) {
        text << "read-only ";
    }
    if (entry.is_regular_file()) {
        // An empty file inserts nothing and sets the stream's fail bit, but str() still returns
        // what was written before, such as `read-only `.
        text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    } else {
        text << "folder";
    }
    return text.str();
}

}  // namespace

std::string Text(const Utf8String& text) {
    return {text.begin(), text.end()};
}

FilePath Path(const std::string& text) {
    return Utf8String(text.begin(), text.end());
}

FileSpec Spec(const std::string& path) {
    return FileSpec(Path(path));
}

FolderSpec Folder(const std::string& path) {
    return FolderSpec(Path(path));
}

std::string FailureOf(const std::function<void()>& work) {
    // The handler for FileException stands first, since the one for DrevanException would take it
    // too and lose the path. Exceptions of other types pass through to the test.
    try {
        work();
    } catch (const FileException& failure) {
        return Text(failure.GetMessage()) + " [" + Text(failure.GetPath()) + "]";
    } catch (const DrevanException& failure) {
        return Text(failure.GetMessage());
    }
    return "";
}

std::string InternalError(const std::string& source, int line) {
    return "internal software error: .\\" + source + ", line " + std::to_string(line);
}

testing::Matcher<std::string> IsSystemError(DWORD error) {
    return testing::StartsWith(Text(SystemException::Win32(error).GetMessage()));
}

Tree TreeOf(const fs::path& folder) {
    Tree tree;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty tree instead of an
    // exception. Links to folders are listed but not entered.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        tree[entry.path().lexically_relative(folder)] = Describe(entry);
    }
    return tree;
}

void MakeReadOnly(const fs::path& path) {
    using enum fs::perms;
    fs::permissions(path, owner_write | group_write | others_write, fs::perm_options::remove);
}
