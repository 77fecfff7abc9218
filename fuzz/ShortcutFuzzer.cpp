// Resolves the input as a shortcut file, which gives a target or a FileException.
#include "DrevanVelkor/FileException.h"
#include "filesystem/FileSpec_Impl.h"
#include "fuzz/Drives.h"
#include "fuzz/Fuzzer.h"
#include "platform/com/ShortcutFile.h"

void Try(std::string_view input) {
    static const Drives drives;

    // The sanitizer sees a read just beyond the end only here, where the buffer has no room to spare.
    Platform::ReadShortcut(input);

    drives.folder.Write("a.lnk", input);
    try {
        FileSystem::AsWin32(FileSpec(FilePath(std::wstring(L"D:/a.lnk"))))->Resolve();
    } catch (const FileException&) {
        return;
    }
}
