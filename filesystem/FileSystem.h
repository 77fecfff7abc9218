// Starting and stopping the file system. Neither may overlap any other work of it. While it is stopped, an operation
// that needs it throws the internal error.
#pragma once

#include "filesystem/FolderSpec.h"
#include "platform/win32/Types.h"

namespace FileSystem {

/// `module` is the library whose file GetLibraryFile names; null is the host program. Starting twice is harmless.
void Startup(HMODULE module);

/// Removes the temporary folder as far as it can, and forgets all volumes. Stopping twice is harmless.
void Shutdown();

bool IsStarted();

/// The module of the latest Startup.
HMODULE GetLibraryModule();

/// A folder of this process's own, made at the first call and again once it has gone, even when another folder has
/// taken its name. For one thread at a time.
FileSpec GetTempFolder();

}  // namespace FileSystem
