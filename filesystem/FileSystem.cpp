#include "filesystem/FileSystem.h"

#include <optional>

#include "filesystem/FileSpec_Impl.h"
#include "filesystem/FileSystemTexts.h"
#include "filesystem/Locations.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/VolumeTable.h"
#include "filesystem/Windows/Win32Error.h"

namespace FileSystem {
namespace {

constexpr const char8_t* TempFolderName = u8"Drevan";
constexpr const char8_t* TempFolderExtension = u8"tmp";

bool isStarted = false;
HMODULE libraryModule = nullptr;

/// The temporary folder, known by what it was when it was made. Once it has gone, a folder that another makes under
/// its name is theirs: it is neither handed out nor deleted.
struct OwnFolder {
    FolderSpec folder;
    std::optional<FileIdentity> identity;

    bool IsStillThere() const { return identity && AsWin32(folder)->FindIdentity() == identity; }
};

OwnFolder tempFolder;

void RemoveTempFolder() {
    const OwnFolder former = std::exchange(tempFolder, OwnFolder());
    try {
        if (former.IsStillThere()) {
            former.folder.DeleteTree();
        }
    } catch (const std::exception&) {
        // What cannot be removed, such as a file that is still open, stays on the disk.
    }
}

OwnFolder MakeTempFolder() {
    const FileSpec folder =
        MakeUniqueFileSpec(GetSystemTempFolder(), FilePath(TempFolderName), FilePath(TempFolderExtension));
    folder.CreateFolder();
    OwnFolder made{FolderSpec(folder), AsWin32(folder)->FindIdentity()};
    if (!made.identity) {
        ThrowWin32Error(ERROR_PATH_NOT_FOUND, folder.GetPath());
    }
    return made;
}

}  // namespace

void Startup(HMODULE module) {
    libraryModule = module;
    FileSystem_Win32::CreateAPI();
    isStarted = true;
}

void Shutdown() {
    RemoveTempFolder();
    ClearVolumes();
    FileSystem_Win32::DeleteAPI();
    isStarted = false;
}

bool IsStarted() {
    return isStarted;
}

HMODULE GetLibraryModule() {
    return libraryModule;
}

FileSpec GetTempFolder() {
    if (!tempFolder.IsStillThere()) {
        tempFolder = OwnFolder();
        tempFolder = MakeTempFolder();
    }
    return tempFolder.folder;
}

}  // namespace FileSystem
