// The file handles of this process. No value is used twice, so a stale handle is refused. Any thread may call.
#pragma once

#include <memory>

#include "platform/win32/OpenFile.h"
#include "platform/win32/SystemCall.h"

namespace Platform {

HANDLE AddHandle(std::shared_ptr<OpenFile> file);

/// Each gives null for what is no open handle.
std::shared_ptr<OpenFile> FindHandle(HANDLE handle);
std::shared_ptr<OpenFile> RemoveHandle(HANDLE handle);

/// The handle that owns a descriptor, or null.
HANDLE HandleOfDescriptor(int descriptor);

/// A SystemCall whose work is given the file behind a handle, which must have been opened with `access`.
template <typename Work>
BOOL HandleCall(HANDLE handle, DWORD access, Work work, const char* call = __builtin_FUNCTION()) {
    return SystemCall(
        [&] {
            const std::shared_ptr<OpenFile> file = FindHandle(handle);
            if (!file) {
                return ERROR_INVALID_HANDLE;
            }
            return file->HasAccess(access) ? work(*file) : ERROR_ACCESS_DENIED;
        },
        call);
}

}  // namespace Platform
