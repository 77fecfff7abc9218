#include "platform/xml/OutputFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/xml/Failure.h"

namespace Platform::Xml {
namespace {

namespace fs = std::filesystem;

constexpr mode_t AnyWritePermission = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t NewFileMode = S_IRUSR | S_IRGRP | S_IROTH | AnyWritePermission;
constexpr mode_t PrivateMode = S_IRUSR | S_IWUSR;
constexpr int MaxLinks = 40;
constexpr std::size_t MaxAttributeLength = std::size_t{64} << 10;

[[noreturn]] void Fail(DWORD error) {
    throw Failure{HRESULT_FROM_WIN32(error), "the file cannot be written"};
}

/// Makes one system call, which says whether it worked.
template <typename Call>
void Must(const char* name, Call call) {
    if (const DWORD injected = InjectedFailure(name); injected != ERROR_SUCCESS) {
        Fail(injected);
    }
    if (!call()) {
        Fail(ErrorFromErrno(errno));
    }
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
    Fail(ERROR_CANT_RESOLVE_FILENAME);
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
    Must("stat", [&] { return (m_replaces = stat(path.c_str(), &m_original) == 0) || errno == ENOENT; });
    if (m_replaces && !S_ISREG(m_original.st_mode)) {
        Must("open", [&] { return bool(m_file = Descriptor(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY))); });
        return;
    }
    // The rename would replace a read-only file, and root may write to anything.
    if (m_replaces &&
        ((m_original.st_mode & AnyWritePermission) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)) {
        Fail(ERROR_ACCESS_DENIED);
    }
    m_target = FollowLinks(path);
    CreateDraft(m_replaces ? PrivateMode : NewFileMode);
}

OutputFile::~OutputFile() {
    if (!m_draft.empty()) {
        unlink(m_draft.c_str());
    }
}

void OutputFile::Write(std::string_view bytes) {
    Must("write", [&] { return WriteAll(m_file.Get(), bytes.data(), bytes.size()); });
}

void OutputFile::Commit() {
    if (m_draft.empty()) {
        Must("close", [&] { return m_file.Close(); });
        return;
    }
    if (m_replaces) {
        InheritOwnerAndPermissions();
    }
    Must("fsync", [&] { return fsync(m_file.Get()) == 0; });
    Must("close", [&] { return m_file.Close(); });
    Must("rename", [&] { return std::rename(m_draft.c_str(), m_target.c_str()) == 0; });
    m_draft.clear();
}

void OutputFile::CreateDraft(mode_t mode) {
    std::uint64_t unique = 0;
    Must("getrandom", [&] { return getrandom(&unique, sizeof unique, 0) == sizeof unique; });
    fs::path draft = m_target.parent_path() / (".drevan-" + std::to_string(unique) + ".tmp");
    Must("open",
         [&] { return bool(m_file = Descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode))); });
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
