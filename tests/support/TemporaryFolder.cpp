/*
 * Creates a uniquely named folder under the system's temporary directory, reads and writes files
 * in it as raw bytes, and deletes it on destruction. Clean-up first restores the owner's
 * permissions throughout the tree and ignores errors.
 */
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An ordinary user cannot empty a folder that a test left read-only.
void MakeRemovable(const fs::path& folder) {
    std::error_code ignored;
    // Comes before the listing, which needs these permissions itself.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // symlink_status does not follow links, so folders that a link points to outside the tree
        // keep their permissions.
        if (fs::is_directory(entry.symlink_status(ignored))) {
            MakeRemovable(entry.path());
        }
    }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::canonical(fs::temp_directory_path()) / "drevan-test-XXXXXX";
    // mkdtemp replaces the Xs in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    MakeRemovable(m_path);
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path path = m_path / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TemporaryFolder::Read(const fs::path& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(m_path / name, std::ios::binary).rdbuf();
    return bytes.str();
}
