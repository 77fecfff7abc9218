/*
 * Answers registry reads from a linked list in memory that ends in a constant key for MSXML.
 * Opening a key yields a pointer to its list node, which a query reads directly, so closing frees
 * nothing. Each undo of a test's change sets the head to its own node's successor, so changes must
 * be undone in reverse order.
 */
#include "platform/win32/Registry.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "platform/win32/CaseMapping.h"
#include "platform/win32/InjectedFailure.h"
#include "platform/win32/Steering.h"

struct Platform::RegistryKey {
    std::wstring_view name;
    std::optional<std::u16string_view> value;  ///< none for a key that has been removed
    const RegistryKey* next;
};

using Platform::RegistryKey;

namespace {

constexpr char16_t Msxml6Server[] = u"C:\\Windows\\System32\\msxml6.dll";
// The array's size counts its terminator, so the value is 31 units, or 62 bytes, and ends in a
// NUL.
constexpr RegistryKey Msxml6Key{L"CLSID\\{88d96a05-f192-11d4-a65f-0040963251e5}\\InProcServer32",
                                std::u16string_view(Msxml6Server, std::size(Msxml6Server)), nullptr};
constexpr RegistryKey Root{};

// A key hides later ones of its name. Only tests change the list, so reading it takes no lock.
constinit const RegistryKey* firstKey = &Msxml6Key;

bool IsSameName(std::wstring_view left, std::wstring_view right) {
    return left == right || Platform::CompareIgnoringCase(left, right) == 0;
}

const RegistryKey* FindKey(std::wstring_view name) {
    const RegistryKey* key = firstKey;
    while (key != nullptr && !IsSameName(key->name, name)) {
        key = key->next;
    }
    // The search stops at the first match even if it has no value, so a removed key does not
    // uncover an older one.
    return key != nullptr && key->value ? key : nullptr;
}

}  // namespace

constinit const HKEY HKEY_CLASSES_ROOT = &Root;

DWORD RegOpenKeyExW(HKEY root, const wchar_t* name, DWORD /*options*/, DWORD /*access*/, HKEY* key) {
    *key = nullptr;
    if (const DWORD injected = Platform::InjectedFailure(); injected != ERROR_SUCCESS) {
        return injected;
    }
    *key = root == HKEY_CLASSES_ROOT ? FindKey(name) : nullptr;
    return *key != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

DWORD RegCloseKey(HKEY key) {
    return key != nullptr ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

DWORD RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* /*reserved*/, DWORD* /*type*/, BYTE* data, DWORD* size) {
    if (const DWORD injected = Platform::InjectedFailure(); injected != ERROR_SUCCESS) {
        return injected;
    }
    if (name != nullptr || !key->value) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The full size is stored before the room is checked: 10 bytes of room for a 62-byte value
    // give ERROR_MORE_DATA, with 62 in *size.
    const DWORD room = std::exchange(*size, static_cast<DWORD>(key->value->size() * sizeof(char16_t)));
    if (*size > room) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, key->value->data(), *size);
    return ERROR_SUCCESS;
}

Steering::Change Steering::SetRegistryKey(std::wstring key, std::optional<std::u16string> value) {
    struct OwnedKey {
        std::wstring name;
        std::optional<std::u16string> value;
        // Views the two strings above, which must be declared first and must not move while the
        // node is listed.
        RegistryKey key{name, value, firstKey};
    };
    const std::shared_ptr<OwnedKey> owned(new OwnedKey{std::move(key), std::move(value)});
    firstKey = &owned->key;
    return Change([owned] { firstKey = owned->key.next; });
}
