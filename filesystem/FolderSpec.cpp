#include "filesystem/FolderSpec.h"

#include "filesystem/HandleSupport.h"

namespace {

constexpr const char* Source = R"(.\FolderSpec)";

/// The fixed line numbers in the internal errors, by operation.
namespace Line {
constexpr int Begin = 64;
constexpr int DeleteTree = 70;
constexpr int Empty = 77;
constexpr int End = 83;
}  // namespace Line

}  // namespace

FolderSpec::FolderSpec(const FileSpec& spec) : FileSpec(spec), m_folder(m_implementation) {
    if (!m_folder) {
        m_implementation.Release();
    }
}

FileSystem::FolderSpec_IF& FolderSpec::RequireFolder(int line) const {
    return FileSystem::Require(m_folder, Source, line);
}

void FolderSpec::DeleteTree() const {
    RequireFolder(Line::DeleteTree).DeleteTree(m_folder);
}

void FolderSpec::Empty(bool recursive) const {
    RequireFolder(Line::Empty).Empty(recursive, m_folder);
}

FolderSpec::Iterator FolderSpec::Begin() const {
    return Iterator(RequireFolder(Line::Begin).CreateIterator(m_folder));
}

FolderSpec::Iterator FolderSpec::End() const {
    RequireFolder(Line::End);
    return {};
}

FolderSpec::Iterator::Iterator(RefPointer<FileSystem::FolderSpec_Iterator> listing) : m_listing(std::move(listing)) {
    Next();
}

void FolderSpec::Iterator::Next() {
    if (m_listing) {
        m_current = FileSpec(m_listing->Next());
    }
    if (m_current.IsNull()) {
        m_listing.Release();
    }
}

bool FolderSpec::Iterator::operator==(const Iterator& other) const noexcept {
    return m_listing.Get() == other.m_listing.Get() || (m_current.IsNull() && other.m_current.IsNull());
}
