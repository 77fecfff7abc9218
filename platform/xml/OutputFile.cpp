#include "platform/xml/OutputFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "platform/win32/Messages.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"

namespace Platform::Xml {
namespace {

namespace fs = std::filesystem;

constexpr mode_t AnyWritePermission = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t NewFileMode = S_IRUSR | S_IRGRP | S_IROTH | AnyWritePermission;
constexpr mode_t PrivateMode = S_IRUSR | S_IWUSR;
constexpr int MaxLinks = 40;
constexpr std::size_t MaxAttributeLength = std::size_t{64} << 10;

[[noreturn]] void Fail(DWORD error, std::string why) {
    throw Failure{HRESULT_FROM_WIN32(error), std::move(why)};
}

[[noreturn]] void FailWithErrno(int number) {
    Fail(ErrorFromErrno(number), std::generic_category().message(number));
}

/// What the system's table says of an error that has no errno.
std::string TextOf(DWORD error) {
    wchar_t* text = nullptr;
    constexpr DWORD Flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
    if (FormatMessageW(Flags, nullptr, error, LANG_USER_DEFAULT, &text, 0, nullptr) == 0) {
        return "error " + std::to_string(error);
    }
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, LocalFree);
    std::string said = ToUtf8(text);
    said.erase(said.find_last_not_of("\r\n") + 1);
    return said;
}

/// Makes one system call, which says whether it worked.
template <typename Call>
void Must(const char* name, Call call) {
    if (const DWORD injected = InjectedFailure(name); injected != ERROR_SUCCESS) {
        Fail(injected, TextOf(injected));
    }
    if (!call()) {
        FailWithErrno(errno);
    }
}

std::string NewDraftName() {
    std::uint64_t unique = 0;
    Must("getrandom", [&] { return getrandom(&unique, sizeof unique, 0) == sizeof unique; });
    return ".drevan-" + std::to_string(unique) + ".tmp";
}

/// The link to an open file that the system keeps, by which a file without a name can be given one.
std::string LinkTo(const Descriptor& file) {
    return "/proc/self/fd/" + std::to_string(file.Get());
}

/// The last link may dangle: it names the file to be made.
fs::path FollowLinks(fs::path path) {
    for (int links = 0; links < MaxLinks; ++links) {
        std::error_code isNoLink;
        const fs::path target = fs::read_symlink(path, isNoLink);
        if (isNoLink) {
            return path;
        }
        path = path.parent_path() / target;
    }
    FailWithErrno(ELOOP);
}

/// Access lists and the Win32 attributes live here. One that this user may not set is left behind.
void CopyExtendedAttributes(const fs::path& from, int to) {
    const ssize_t needed = listxattr(from.c_str(), nullptr, 0);
    if (needed <= 0) {
        return;
    }
    std::string names(needed, '\0');
    std::string value(MaxAttributeLength, '\0');
    const ssize_t length = listxattr(from.c_str(), names.data(), names.size());
    for (const char* name = names.data(); name < names.data() + length; name += std::string_view(name).size() + 1) {
        if (const ssize_t size = getxattr(from.c_str(), name, value.data(), value.size()); size >= 0) {
            fsetxattr(to, name, value.data(), size, 0);
        }
    }
}

}  // namespace

OutputFile::OutputFile(const fs::path& path) {
    RequireReplaceable(path);
    m_target = FollowLinks(path);
    const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : ".";
    Must("open", [&] { return bool(m_folder = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))); });
    CreateDraft(m_replaces ? PrivateMode : NewFileMode);
}

OutputFile::~OutputFile() {
    if (!m_draft.empty()) {
        unlinkat(m_folder.Get(), m_draft.c_str(), 0);
    }
}

void OutputFile::Write(std::string_view bytes) {
    Must("write", [&] { return WriteAll(m_file.Get(), bytes.data(), bytes.size()); });
}

// Within the folder that was opened, wherever it went, and not into another that took its name. A file cannot replace
// another without a name of its own, so a kill between naming the draft and the rename still leaves it behind. The
// old file is gone with the rename, which is not undone then: a failure to sync the folder fails the save, with the
// new content in place, since the rename may already be on the disk. A new file is taken back.
void OutputFile::Commit() {
    const std::string name = m_target.filename();
    if (m_replaces) {
        InheritOwnerAndPermissions();
    }
    Must("fsync", [&] { return fsync(m_file.Get()) == 0; });
    const Descriptor syncable = OpenSyncable();
    if (m_draft.empty()) {
        NameDraft();
    }
    Must("close", [&] { return m_file.Close(); });
    Must("rename", [&] { return renameat(m_folder.Get(), m_draft.c_str(), m_folder.Get(), name.c_str()) == 0; });
    std::string draft = std::exchange(m_draft, {});
    try {
        SyncFolder(syncable);
    } catch (const Failure&) {
        if (!m_replaces && renameat(m_folder.Get(), name.c_str(), m_folder.Get(), draft.c_str()) == 0) {
            m_draft = std::move(draft);
        }
        throw;
    }
}

void OutputFile::Discard(std::string& reason) {
    if (m_draft.empty()) {
        return;
    }
    try {
        Must("unlinkat", [&] { return unlinkat(m_folder.Get(), m_draft.c_str(), 0) == 0; });
    } catch (const Failure& failure) {
        if (reason.ends_with('.')) {
            reason.pop_back();
        }
        reason += "; and its draft \"" + m_draft + "\" could not be removed: " + failure.reason;
    }
    m_draft.clear();
}

// A rename is on the disk only once its folder is. A folder that this user may not read cannot be synced alone, so its
// whole file system is, through a descriptor of the draft that outlives the draft's own.
Descriptor OutputFile::OpenSyncable() {
    Descriptor syncable;
    Must("open", [&] {
        syncable = Descriptor(openat(m_folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_syncsFileSystem = !syncable && errno == EACCES;
        if (m_syncsFileSystem) {
            syncable = Descriptor(fcntl(m_file.Get(), F_DUPFD_CLOEXEC, 0));
        }
        return bool(syncable);
    });
    return syncable;
}

void OutputFile::SyncFolder(const Descriptor& syncable) const {
    Must("fsync", [&] { return (m_syncsFileSystem ? syncfs(syncable.Get()) : fsync(syncable.Get())) == 0; });
}

// A descriptor that can neither read nor write opens nothing, so a pipe or a device cannot keep it waiting, and what is
// looked at is what is refused.
void OutputFile::RequireReplaceable(const fs::path& path) {
    Descriptor existing;
    Must("open",
         [&] { return bool(existing = Descriptor(open(path.c_str(), O_PATH | O_CLOEXEC))) || errno == ENOENT; });
    m_replaces = bool(existing);
    if (!m_replaces) {
        return;
    }
    Must("fstat", [&] { return fstat(existing.Get(), &m_original) == 0; });
    if (!S_ISREG(m_original.st_mode)) {
        Fail(ERROR_ACCESS_DENIED, "it is not a regular file");
    }
    // The rename would replace a read-only file, and root may write to anything.
    if ((m_original.st_mode & AnyWritePermission) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        FailWithErrno(EACCES);
    }
}

// A draft without a name leaves nothing behind when the process is killed. It is made only where it can be named
// later, through the link that the system keeps for each descriptor.
void OutputFile::CreateDraft(mode_t mode) {
    Must("open", [&] {
        m_file = Descriptor(openat(m_folder.Get(), ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode));
        return bool(m_file) || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    });
    if (m_file && faccessat(AT_FDCWD, LinkTo(m_file).c_str(), F_OK, 0) == 0) {
        return;
    }
    m_file = {};
    std::string draft = NewDraftName();
    Must("open", [&] {
        return bool(
            m_file = Descriptor(openat(m_folder.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)));
    });
    m_draft = std::move(draft);
}

void OutputFile::NameDraft() {
    std::string draft = NewDraftName();
    Must("linkat", [&] {
        return linkat(AT_FDCWD, LinkTo(m_file).c_str(), m_folder.Get(), draft.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
    m_draft = std::move(draft);
}

void OutputFile::InheritOwnerAndPermissions() {
    // Only root may give a file away; anyone may keep a group of their own.
    constexpr auto SameOwner = static_cast<uid_t>(-1);
    [[maybe_unused]] const bool keptGroup = fchown(m_file.Get(), m_original.st_uid, m_original.st_gid) == 0 ||
                                            fchown(m_file.Get(), SameOwner, m_original.st_gid) == 0;
    CopyExtendedAttributes(m_target, m_file.Get());
    Must("fchmod", [&] { return fchmod(m_file.Get(), m_original.st_mode & ALLPERMS) == 0; });
}

}  // namespace Platform::Xml
