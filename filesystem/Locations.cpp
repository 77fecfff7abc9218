#include "filesystem/Locations.h"

#include <vector>

#include "DrevanVelkor/FileException.h"
#include "base/Encodings.h"
#include "filesystem/FileSystem.h"
#include "filesystem/FileSystemTexts.h"
#include "filesystem/Windows/API.h"
#include "filesystem/Windows/Win32Error.h"

using FileSystem_Win32::GetAPI;
using FileSystem_Win32::MaxPathSize;

namespace FileSystem {
namespace {

constexpr const char8_t* ResourceFolderName = u8"Drevanworks";
constexpr int LastUniqueNumber = 999999;

/// The path that `query` writes into the buffer that it is given.
template <typename Query>
FileSpec QueryPath(Query query) {
    std::wstring buffer(MaxPathSize, L'\0');
    if (query(buffer.data()) == 0) {
        ThrowWin32Error(GetLastError(), FilePath());
    }
    return FileSpec(FilePath(buffer));
}

FileSpec GetModuleFile(HMODULE module) {
    return QueryPath([&](wchar_t* buffer) { return GetModuleFileNameW(module, buffer, MaxPathSize); });
}

bool IsExistingFile(const FileSpec& spec) {
    return spec.Exists() && !spec.IsFolder();
}

bool HoldsResource(const FileSpec& folder, const FilePath& name) {
    return IsExistingFile(folder.GetChild(name)) ||
           IsExistingFile(folder.GetChild(FilePath(ResourceFolderName)).GetChild(name));
}

FileSpec GetLibraryRelative(const FilePath& name, bool (FileSpec::*isRightKind)() const) {
    FileSpec spec = GetLibraryFile().GetParent().GetChild(name);
    if (spec.Exists() && !(spec.*isRightKind)()) {
        throw FileException(FileSystemTexts::AccessDenied, spec.GetPath(), nullptr);
    }
    return spec;
}

/// Number 0 stands for the bare template.
FilePath Numbered(FilePath name, std::size_t star, int number) {
    const Utf8String digits = number > 0 ? AnsiToUtf8(std::to_string(number)) : Utf8String();
    name.replace(std::min(star, name.size()), 1, digits);
    return name;
}

}  // namespace

FileSpec GetProgramFile() {
    return GetModuleFile(nullptr);
}

FileSpec GetLibraryFile() {
    return GetModuleFile(GetLibraryModule());
}

FileSpec GetCurrentFolder() {
    return QueryPath([](wchar_t* buffer) { return GetAPI().GetCurrentDirectoryW(MaxPathSize, buffer); });
}

void SetCurrentFolder(const FileSpec& folder) {
    if (!GetAPI().SetCurrentDirectoryW(folder.GetNativePath().c_str())) {
        const DWORD error = GetLastError();
        ThrowWin32Error(error, folder.GetPath());
    }
}

FileSpec GetSystemTempFolder() {
    return QueryPath([](wchar_t* buffer) { return GetAPI().GetTempPathW(MaxPathSize, buffer); });
}

bool FindResourceFile(const FilePath& name) {
    const FileSpec programFolder = GetProgramFile().GetParent();
    if (HoldsResource(programFolder, name)) {
        return true;
    }
    const FileSpec libraryFolder = GetLibraryFile().GetParent();
    return !libraryFolder.Equals(programFolder) && HoldsResource(libraryFolder, name);
}

FileSpec GetLibraryRelativeFile(const FilePath& name) {
    return GetLibraryRelative(name, &FileSpec::IsFile);
}

FileSpec GetLibraryRelativeFolder(const FilePath& name) {
    return GetLibraryRelative(name, &FileSpec::IsFolder);
}

FileSpec MakeUniqueFileSpec(const FileSpec& folder, const FilePath& nameTemplate, const FilePath& extension) {
    const std::size_t star = nameTemplate.find(u8'*');
    for (int number = star == FilePath::npos ? 0 : 1; number <= LastUniqueNumber; ++number) {
        FileSpec candidate = folder.GetChild(Numbered(nameTemplate, star, number).Join(extension));
        if (!candidate.Exists()) {
            return candidate;
        }
    }
    return {};
}

void CreateFolderPath(const FileSpec& folder) {
    std::vector<FileSpec> steps;
    for (FileSpec step = folder; !step.IsRoot(); step = step.GetParent()) {
        steps.push_back(step);
    }
    for (; !steps.empty(); steps.pop_back()) {
        const FileSpec& step = steps.back();
        if (!step.Exists()) {
            step.CreateFolder();
        } else if (!step.IsFolder()) {
            throw FileException(FileSystemTexts::FileExists, step.GetPath(), nullptr);
        }
    }
}

}  // namespace FileSystem
