#pragma once

#include "filesystem/FileSpec.h"
#include "filesystem/Windows/FileSystem_FileSpec_Win32.h"

/// A copy of a handle that shows the file operations what stands behind it.
class FileSpec_Impl : public FileSpec {
public:
    explicit FileSpec_Impl(const FileSpec& spec) : FileSpec(spec) {}

    using FileSpec::m_implementation;
};

namespace FileSystem {

/// Empty unless the handle holds a Win32 file spec.
inline RefPointer<FileSpec_Win32> AsWin32(const FileSpec& spec) {
    return FileSpec_Impl(spec).m_implementation;
}

}  // namespace FileSystem
