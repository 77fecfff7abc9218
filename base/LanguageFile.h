// A language file holds one translation a line: the code, in decimal or after "0x", and then the text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "DrevanVelkor/Utf8String.h"

using Translations = std::map<int, Utf8String>;

/// A file that does not begin with this is read as UTF-16.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

/// Nothing when the file cannot be read. Lines that are not translations are passed over.
std::optional<Translations> ReadLanguageFile(const std::wstring& path);
