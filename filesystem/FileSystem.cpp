#include "filesystem/FileSystem.h"

#include "filesystem/FileSystemTexts.h"
#include "filesystem/Locations.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/VolumeTable.h"

namespace FileSystem {
namespace {

constexpr const char8_t* TempFolderName = u8"Drevan";
constexpr const char8_t* TempFolderExtension = u8"tmp";

bool isStarted = false;
HMODULE libraryModule = nullptr;

// Shutdown deletes whatever this names, so it never names a folder that is not ours.
FolderSpec tempFolder;

void RemoveTempFolder() {
    const FolderSpec folder = std::exchange(tempFolder, FolderSpec());
    try {
        if (!folder.IsNull()) {
            folder.DeleteTree();
        }
    } catch (const std::exception&) {
        // What cannot be removed, such as a file that is still open, stays on the disk.
    }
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
    if (!tempFolder.Exists()) {
        tempFolder = FolderSpec();
        const FileSpec folder =
            MakeUniqueFileSpec(GetSystemTempFolder(), FilePath(TempFolderName), FilePath(TempFolderExtension));
        folder.CreateFolder();
        tempFolder = FolderSpec(folder);
    }
    return tempFolder;
}

}  // namespace FileSystem
