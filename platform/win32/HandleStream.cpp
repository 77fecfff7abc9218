/*
 * Turns a file handle into a C stream in two steps. _open_osfhandle lends out the descriptor
 * number, and _fdopen finds the handle again by that number and moves its file from the handle
 * table into a cookie. From then on the stream reaches the file through the four callbacks, and
 * the old handle is refused.
 */
#include "platform/win32/HandleStream.h"

#include <unistd.h>

#include <cerrno>

#include "platform/win32/HandleTable.h"

using namespace Platform;

namespace {

/// The stream holds the file itself, because the runtime flushes at exit after the handle table is gone.
struct Stream {
    std::shared_ptr<OpenFile> file;
};

int DescriptorOf(void* stream) {
    return static_cast<Stream*>(stream)->file->GetDescriptor().Get();
}

ssize_t Read(void* stream, char* buffer, std::size_t count) {
    return ReadSome(DescriptorOf(stream), buffer, count);
}

ssize_t Write(void* stream, const char* bytes, std::size_t count) {
    // The cookie interface wants 0 for a failed write, never a negative number.
    return WriteAll(DescriptorOf(stream), bytes, count) ? static_cast<ssize_t>(count) : 0;
}

int Seek(void* stream, off64_t* offset, int origin) {
    *offset = lseek(DescriptorOf(stream), *offset, origin);
    return *offset >= 0 ? 0 : -1;
}

int Close(void* stream) {
    // Frees the cookie on every path, even when closing the file fails and fclose reports EOF.
    const std::unique_ptr<Stream> owner(static_cast<Stream*>(stream));
    return owner->file->Close() == ERROR_SUCCESS ? 0 : EOF;
}

}  // namespace

int _open_osfhandle(std::intptr_t handle, int /*flags*/) {
    const std::shared_ptr<OpenFile> file = FindHandle(reinterpret_cast<HANDLE>(handle));
    // An unknown handle short-circuits the test, so it does not count as a call for a planned
    // failure.
    if (!file || FailsByInjection()) {
        errno = file ? EMFILE : EBADF;
        return -1;
    }
    return file->GetDescriptor().Get();
}

std::FILE* _fdopen(int descriptor, const char* mode) {
    HANDLE handle = HandleOfDescriptor(descriptor);
    std::unique_ptr<Stream> stream(FailsByInjection() ? nullptr : new (std::nothrow) Stream);
    if (handle == nullptr || !stream) {
        errno = stream ? EBADF : ENOMEM;
        return nullptr;
    }
    std::FILE* const result = fopencookie(stream.get(), mode, {Read, Write, Seek, Close});
    // The handle is given up only once the stream exists. After a failure it stays open in the
    // table and the unique_ptr frees the cookie.
    if (result != nullptr) {
        stream.release()->file = RemoveHandle(handle);
    }
    return result;
}
