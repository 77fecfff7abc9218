// How a name on disk is spelled in a Win32 path. Each byte that Win32 cannot have there stands as the private-use
// character U+F000 plus the byte's value.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The spelling of one name. It never holds a separator, and no two names have the same one.
std::wstring SpellName(std::string_view name);

/// Appends the name that `spelling` stands for. What SpellName would not have written is taken literally, so no
/// spelling turns into a separator or into "..". False when it holds a NUL or half a surrogate pair.
bool AppendSpelledName(std::wstring_view spelling, std::string& path);

}  // namespace Platform
