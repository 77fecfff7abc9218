#pragma once

#include <string>

/// UTF-8 text: the type of names, paths, messages and message arguments. Its length counts bytes.
using Utf8String = std::u8string;
