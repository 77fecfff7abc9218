// What Win32 knows about a file and this system does not, kept in the file's extended attributes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/Errors.h"

namespace Platform {

/// The hidden, system and archive attributes.
inline constexpr const char* StoredAttributes = "user.drevan.attributes";

/// A creation time that was set.
inline constexpr const char* StoredCreationTime = "user.drevan.created";

/// Nothing when there is no such value, or the file system keeps none.
std::optional<std::uint64_t> LoadValue(const std::string& path, const char* name);

/// 0 or a Win32 error. No value removes the one that is stored.
DWORD StoreValue(const std::string& path, const char* name, std::optional<std::uint64_t> value);

}  // namespace Platform
