#pragma once

#include "filesystem/FileSystem.h"
#include "platform/win32/Steering.h"
#include "tests/support/TemporaryFolder.h"

/// A started file system in which C:, D: and \\server\share all stand for one temporary folder.
struct Drives {
    Drives() { FileSystem::Startup(nullptr); }
    ~Drives() { FileSystem::Shutdown(); }

    TemporaryFolder folder;
    Steering::Change c = Steering::MountDrive(L"C:", {folder.Path()});
    Steering::Change d = Steering::MountDrive(L"D:", {folder.Path()});
    Steering::Change share = Steering::MountDrive(LR"(\\server\share)", {folder.Path()});
};
