#pragma once

#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "filesystem/FileSystem.h"
#include "platform/win32/Errors.h"
#include "platform/win32/Steering.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

std::string Text(const Utf8String& text);
FilePath Path(const std::string& text);
FileSpec Spec(const std::string& path);
FolderSpec Folder(const std::string& path);

/// What `work` throws: "message [path]" for a FileException, the message of any other DrevanException, or "".
std::string FailureOf(const std::function<void()>& work);

/// The message of the internal error.
std::string InternalError(const std::string& source, int line);

/// Matches the failure for an error that has no text of the file system's own.
testing::Matcher<std::string> IsSystemError(DWORD error);

/// Each entry below a folder, by relative path: a link's target, a file's bytes, and whether it is read-only.
using Tree = std::map<std::string, std::string>;
Tree TreeOf(const fs::path& folder);

void MakeReadOnly(const fs::path& path);

/// A started file system with the empty drives D: and E:, each on a real folder.
class FileSystemFixture : public testing::Test {
protected:
    FileSystemFixture() { FileSystem::Startup(nullptr); }
    ~FileSystemFixture() override { FileSystem::Shutdown(); }

    TemporaryFolder d;
    TemporaryFolder e;

private:
    Steering::Change m_driveD = Steering::MountDrive(L"D:", {d.Path()});
    Steering::Change m_driveE = Steering::MountDrive(L"E:", {e.Path()});
};
