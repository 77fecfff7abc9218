/*
 * Static ClassRegistration objects link themselves into one list, which is searched by ProgID or
 * by CLSID. CoCreateInstance finds the entry for a CLSID and runs its factory. UnregisterClass
 * hides an entry from both searches without unlinking it.
 */
#include "platform/com/Classes.h"

#include <cstdio>
#include <cwchar>
#include <new>
#include <utility>

#include "platform/com/Apartment.h"
#include "platform/com/ComPtr.h"
#include "platform/win32/InjectedFailure.h"
#include "platform/win32/Steering.h"

using Platform::ClassRegistration;

namespace {

// Written only while the library loads, so looking a class up takes no lock.
constinit ClassRegistration* firstClass = nullptr;

template <typename Predicate>
ClassRegistration* FindClass(Predicate matches) {
    ClassRegistration* entry = firstClass;
    while (entry != nullptr && (entry->isHidden || !matches(*entry))) {
        entry = entry->next;
    }
    return entry;
}

ClassRegistration* FindByProgId(const wchar_t* progId) {
    return FindClass([&](const ClassRegistration& entry) { return std::wcscmp(entry.progId, progId) == 0; });
}

}  // namespace

// Becomes the new head, so of two entries with the same id the later one is found. The constinit
// head is null before any constructor runs, whatever the order of the source files.
ClassRegistration::ClassRegistration(const CLSID& clsid, const wchar_t* progId, Factory factory, Needs needs) noexcept
    : clsid(clsid), progId(progId), factory(factory), needs(needs), next(std::exchange(firstClass, this)) {}

HRESULT CLSIDFromProgID(const wchar_t* progId, CLSID* clsid) {
    if (const HRESULT injected = Platform::InjectedResult(); FAILED(injected)) {
        return injected;
    }
    const ClassRegistration* const entry = FindByProgId(progId);
    if (entry == nullptr) {
        return CO_E_CLASSSTRING;
    }
    *clsid = entry->clsid;
    return S_OK;
}

HRESULT CLSIDFromString(const wchar_t* text, CLSID* clsid) {
    constexpr int TextLength = 38;
    BYTE* const tail = clsid->Data4;
    int length = 0;
    // %n is stored only after the closing brace matches, so an earlier mismatch leaves length at
    // 0; a first group of 7 digits gives 37. Either fails, though clsid may already be partly
    // overwritten.
    std::swscanf(text, L"{%8x-%4hx-%4hx-%2hhx%2hhx-%2hhx%2hhx%2hhx%2hhx%2hhx%2hhx}%n", &clsid->Data1, &clsid->Data2,
                 &clsid->Data3, tail, tail + 1, tail + 2, tail + 3, tail + 4, tail + 5, tail + 6, tail + 7, &length);
    return length == TextLength && text[length] == L'\0' ? S_OK : CO_E_CLASSSTRING;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* /*outer*/, DWORD /*context*/, const IID& wanted, void** object) {
    *object = nullptr;
    if (const HRESULT injected = Platform::InjectedResult(); FAILED(injected)) {
        return injected;
    }
    const ClassRegistration* const entry = FindClass([&](const ClassRegistration& e) { return e.clsid == clsid; });
    if (entry == nullptr) {
        return REGDB_E_CLASSNOTREG;
    }
    // Tested after the lookup, so an unknown class gives REGDB_E_CLASSNOTREG even on a thread
    // without COM.
    if (entry->needs == ClassRegistration::Needs::InitializedThread && !Platform::ThreadHasCom()) {
        return CO_E_NOTINITIALIZED;
    }
    try {
        // The temporary holds the factory's reference while QueryInterface counts another for the
        // caller.
        return ComPtr<IUnknown>::Adopt(entry->factory())->QueryInterface(wanted, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// An object in this process runs from the moment it is made.
HRESULT OleRun(IUnknown* object) {
    return object != nullptr ? Platform::InjectedResult() : E_POINTER;
}

Steering::Change Steering::UnregisterClass(const std::wstring& progId) {
    ClassRegistration* const entry = FindByProgId(progId.c_str());
    if (entry == nullptr) {
        return Change(nullptr);
    }
    // A second call no longer finds the entry and gets an empty Change, so only the first one's
    // function shows it again.
    entry->isHidden = true;
    return Change([entry] { entry->isHidden = false; });
}
