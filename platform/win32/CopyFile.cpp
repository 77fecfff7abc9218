/*
 * Copies one file or symbolic link and reports progress on the way. CopyFileExW examines the
 * source and chooses CopyLink or CopyRegularFile. The latter opens both ends, lets CopyBytes drive
 * a Pump, then copies the properties and closes the copy. Each step runs only if the one before
 * succeeded, and PartialFile removes the new name unless all of them did.
 */
#include "platform/win32/CopyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "platform/win32/File.h"
#include "platform/win32/NativeFile.h"
#include "platform/win32/OpenFile.h"
#include "platform/win32/StoredValues.h"
#include "platform/win32/SystemCall.h"

using namespace Platform;

namespace {

// The most that one step asks of the kernel. Progress is reported after each step, so this also
// limits how much is copied between two chances to cancel.
constexpr std::size_t ChunkSize = 4 << 20;
constexpr std::size_t BufferSize = 128 << 10;

struct Progress {
    LPPROGRESS_ROUTINE routine;
    void* context;

    // Any answer but PROGRESS_CONTINUE cancels the copy. Without a routine it simply goes on.
    DWORD Report(DWORD reason, std::int64_t copied, std::int64_t size) const {
        const bool goesOn = routine == nullptr || routine(size, copied, size, copied, 1, reason, nullptr, nullptr,
                                                          context) == PROGRESS_CONTINUE;
        return goesOn ? ERROR_SUCCESS : ERROR_REQUEST_ABORTED;
    }
};

/// Removes a new file on every way out but one.
class PartialFile {
public:
    explicit PartialFile(const std::string& path) noexcept : m_path(path) {}
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // Finding the folder and lifting its protection may need memory. An exception must not leave a
    // destructor, so a plain unlink is then the last attempt.
    ~PartialFile() {
        try {
            if (!m_isWhole) {
                DespiteReadOnly([this] { return unlink(m_path.c_str()) == 0; }, FolderOf(m_path));
            }
        } catch (const std::bad_alloc&) {
            unlink(m_path.c_str());
        }
    }

    void MarkWhole() { m_isWhole = true; }

private:
    // Only a reference, so the path must outlive this object.
    const std::string& m_path;
    bool m_isWhole = false;
};

/// Carries bytes between two open files, inside the kernel for as long as it will.
class Pump {
public:
    Pump(const Descriptor& from, const Descriptor& to) : m_from(from.Get()), m_to(to.Get()) {}

    /// The number of bytes carried, 0 at the end, or -1 with errno set.
    ssize_t Step() {
        // The buffer doubles as the mode: once it exists, the kernel is not asked again. The null
        // offsets make copy_file_range advance the descriptors' own positions, so reading resumes
        // exactly where it stopped. Its failures are not reported, since the read and write below
        // try the same bytes and set their own errno.
        if (!m_buffer) {
            if (const ssize_t count = copy_file_range(m_from, nullptr, m_to, nullptr, ChunkSize, 0); count > 0) {
                return count;
            }
            // The kernel also answers 0 for a file whose size it does not know, so only a read can tell the end.
            m_buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
        }
        const ssize_t count = ReadSome(m_from, m_buffer.get(), BufferSize);
        return count <= 0 || WriteAll(m_to, m_buffer.get(), count) ? count : -1;
    }

private:
    int m_from;
    int m_to;
    std::unique_ptr<char[]> m_buffer;
};

DWORD CopyBytes(const Descriptor& from, const Descriptor& to, std::int64_t size, const Progress& progress) {
    Pump pump(from, to);
    std::int64_t copied = 0;
    // The routine hears of the copy before the first byte, even for an empty file, and may cancel
    // it here.
    DWORD error = progress.Report(CALLBACK_STREAM_SWITCH, copied, size);
    while (error == ERROR_SUCCESS) {
        const ssize_t count = pump.Step();
        if (count <= 0) {
            // The end is where reading stops, not where `size` says. That number only feeds the
            // reports, so a file that grows meanwhile may be copied beyond it.
            return count == 0 ? ERROR_SUCCESS : LastNativeError();
        }
        copied += count;
        error = InjectedFailure("WriteFile");
        error = error != ERROR_SUCCESS ? error : progress.Report(CALLBACK_CHUNK_FINISHED, copied, size);
    }
    return error;
}

DWORD CopyProperties(const std::string& from, const struct stat& status, const std::string& to,
                     const Descriptor& file) {
    for (const char* const name : {StoredAttributes, StoredCreationTime}) {
        if (const DWORD error = StoreValue(to, name, LoadValue(from, name))) {
            return error;
        }
    }
    // A file system without permissions refuses to set them, which is no reason to refuse the file.
    if (fchmod(file.Get(), status.st_mode & ACCESSPERMS) != 0 && errno != EPERM && errno != EOPNOTSUPP) {
        return LastNativeError();
    }
    // Set after the bytes are written, because writing would move the modification time again. The
    // status was taken before the source was read, so the access time is the one from before the
    // copy.
    const timespec times[] = {status.st_atim, status.st_mtim};
    return futimens(file.Get(), times) == 0 ? ERROR_SUCCESS : LastNativeError();
}

// One file in both spellings: OpenFile takes the Win32 path, the POSIX calls take the native one.
struct End {
    const wchar_t* win32Path;
    std::string path;
};

DWORD CopyRegularFile(const End& from, const struct stat& status, const End& to, const Progress& progress) {
    OpenFile source;
    if (const DWORD error = source.Open(from.win32Path, {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING})) {
        return error;
    }
    // Nobody else may look into the copy before it has the original's permissions.
    OpenFile copy;
    if (const DWORD error = copy.Open(to.win32Path, {GENERIC_WRITE, 0, CREATE_NEW, false, S_IRUSR | S_IWUSR})) {
        return error;
    }
    // Made only after CREATE_NEW has succeeded. Any earlier, a name that already existed would be
    // deleted on the way out.
    PartialFile partial(to.path);
    DWORD error = CopyBytes(source.GetDescriptor(), copy.GetDescriptor(), status.st_size, progress);
    error = error != ERROR_SUCCESS ? error : CopyProperties(from.path, status, to.path, copy.GetDescriptor());
    // Closed here and not by the destructor, because a write may fail as late as this and the copy
    // must then not count as whole.
    error = error != ERROR_SUCCESS ? error : copy.Close();
    if (error == ERROR_SUCCESS) {
        partial.MarkWhole();
    }
    return error;
}

DWORD CopyLink(const End& from, const End& to, const Progress& progress) {
    char target[PATH_MAX] = {};
    // readlink adds no terminator. The zeroed array and the byte held back supply it.
    if (readlink(from.path.c_str(), target, sizeof target - 1) < 0) {
        return LastNativeError();
    }
    // Asked before the link is made, so a cancelled copy leaves nothing to remove.
    if (const DWORD error = progress.Report(CALLBACK_STREAM_SWITCH, 0, 0)) {
        return error;
    }
    const auto link = [&] { return symlink(target, to.path.c_str()) == 0; };
    return DespiteReadOnly(link, FolderOf(to.path)) ? ERROR_SUCCESS : LastNativeError(to.path);
}

}  // namespace

BOOL CopyFileExW(const wchar_t* existingPath, const wchar_t* newPath, LPPROGRESS_ROUTINE routine, void* context,
                 BOOL* /*cancel*/, DWORD /*flags*/) {
    return PathCall(existingPath, [&](const std::string& path) {
        const End from{existingPath, path};
        End to{newPath, {}};
        if (const DWORD error = ToNativePath(newPath, to.path)) {
            return error;
        }
        struct stat status {};
        // lstat does not follow a link, which is how a link gets copied as one. Folders, pipes and
        // devices end in ERROR_ACCESS_DENIED below.
        if (lstat(path.c_str(), &status) != 0) {
            return LastNativeError(path);
        }
        if (S_ISLNK(status.st_mode)) {
            return CopyLink(from, to, {routine, context});
        }
        return S_ISREG(status.st_mode) ? CopyRegularFile(from, status, to, {routine, context}) : ERROR_ACCESS_DENIED;
    });
}
