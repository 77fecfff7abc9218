// The part of the registry that says which XML parser is installed. It starts with MSXML 6.0 registered.
#pragma once

#include "platform/win32/Types.h"

namespace Platform {

struct RegistryKey;

}  // namespace Platform

using HKEY = const Platform::RegistryKey*;

/// The only root, and the only key under which another can be opened.
extern const HKEY HKEY_CLASSES_ROOT;

inline constexpr DWORD KEY_QUERY_VALUE = 1;

/// All three return an error number, which is ERROR_SUCCESS when all went well. The case of a key's name is ignored.
DWORD RegOpenKeyExW(HKEY root, const wchar_t* name, DWORD options, DWORD access, HKEY* key);
DWORD RegCloseKey(HKEY key);

/// Copies the bytes of the default value, the only one that a key has, for a null `name`. They are UTF-16, and need not
/// be terminated. `*size` is the room on the way in, and the value's size on the way out. No type is reported.
DWORD RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
