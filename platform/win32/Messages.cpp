/*
 * Finds a line of text for an error code in constant tables and hands it out in allocated memory.
 * LoadLibraryW and LoadLibraryExW load nothing: they look a name up and return the address of its
 * Module entry, which FormatMessageW later reads as the source of messages. FormatMessageW tries
 * that module first and the system table second, as its flags allow. The line it returns belongs
 * to the caller, who gives it back through LocalFree.
 */
#include "platform/win32/Messages.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/win32/CaseMapping.h"
#include "platform/win32/InjectedFailure.h"

namespace {

struct Message {
    std::int64_t code;  ///< wide enough for an error number and for an HRESULT
    std::string_view text;
};

// The texts must stay plain ASCII, because AllocateLine widens them one char at a time. They carry
// no line ending, which is added there.
constexpr Message SystemMessages[] = {
    {ERROR_SUCCESS, "Nothing went wrong."},
    {ERROR_FILE_NOT_FOUND, "There is no such file."},
    {ERROR_PATH_NOT_FOUND, "A folder on the path does not exist."},
    {ERROR_TOO_MANY_OPEN_FILES, "Too many files are open."},
    {ERROR_ACCESS_DENIED, "Permission was refused."},
    {ERROR_INVALID_HANDLE, "The handle is not open."},
    {ERROR_NOT_ENOUGH_MEMORY, "The system is short of memory."},
    {ERROR_INVALID_DRIVE, "There is no such drive."},
    {ERROR_NOT_SAME_DEVICE, "Source and destination are not on the same device."},
    {ERROR_NO_MORE_FILES, "The listing has ended."},
    {ERROR_WRITE_PROTECT, "The volume is read-only."},
    {ERROR_NOT_READY, "The drive holds no medium."},
    {ERROR_GEN_FAILURE, "The system reported a failure."},
    {ERROR_SHARING_VIOLATION, "The file is open elsewhere and is not shared."},
    {ERROR_HANDLE_EOF, "The file ends here."},
    {ERROR_HANDLE_DISK_FULL, "The volume has no room left."},
    {ERROR_NOT_SUPPORTED, "The system cannot do this here."},
    {ERROR_BAD_NETPATH, "There is no such server or share."},
    {ERROR_FILE_EXISTS, "A file of that name exists."},
    {ERROR_INVALID_PARAMETER, "An argument is not valid."},
    {ERROR_DISK_FULL, "The volume has no room left."},
    {ERROR_INSUFFICIENT_BUFFER, "The result does not fit in the buffer."},
    {ERROR_INVALID_NAME, "The name is not one that a file can have."},
    {ERROR_MOD_NOT_FOUND, "There is no such module."},
    {ERROR_DIR_NOT_EMPTY, "The folder still has content."},
    {ERROR_BAD_PATHNAME, "The path is malformed."},
    {ERROR_ALREADY_EXISTS, "The name is already taken."},
    {ERROR_FILENAME_EXCED_RANGE, "The name or path is too long."},
    {ERROR_FILE_TOO_LARGE, "The file would grow beyond its limit."},
    {ERROR_MORE_DATA, "The value is larger than the room for it."},
    {ERROR_MR_MID_NOT_FOUND, "The code has no text."},
    {ERROR_NO_UNICODE_TRANSLATION, "The text holds something that is no character."},
    {ERROR_IO_DEVICE, "The device failed to read or write."},
    {ERROR_REQUEST_ABORTED, "The request was cancelled."},
    {ERROR_CANT_RESOLVE_FILENAME, "The path leads through too many links."},
    {E_NOINTERFACE, "The object does not have that interface."},
    {E_POINTER, "A pointer is null."},
    {E_FAIL, "The operation failed."},
    {RPC_E_CHANGED_MODE, "The thread already uses COM in another mode."},
    {DISP_E_TYPEMISMATCH, "The value cannot be converted to that type."},
    {DISP_E_OVERFLOW, "The value is too large for that type."},
    {REGDB_E_CLASSNOTREG, "No such class is registered."},
    {CO_E_NOTINITIALIZED, "COM has not been started on this thread."},
    {CO_E_CLASSSTRING, "The text does not name a class."},
    {E_OUTOFMEMORY, "Memory ran out."},
};

constexpr Message XmlMessages[] = {
    {XML_E_NOT_VALID, "The document does not follow its DTD or schema."},
    {XML_E_NO_SCHEMA_FOR_ROOT, "No schema declares the root element."},
    {XML_E_NOT_WELL_FORMED, "The document is not well-formed."},
    {XML_E_DTD_PROHIBITED, "The document has a DTD, which is prohibited."},
    {XML_E_LIMIT_EXCEEDED, "The document nests too deeply or expands too far."},
};

constexpr Message InternetMessages[] = {
    {INET_E_RESOURCE_NOT_FOUND, "The resource cannot be reached."},
    {INET_E_OBJECT_NOT_FOUND, "There is nothing at that location."},
    {INET_E_UNKNOWN_PROTOCOL, "The URL has a scheme that cannot be used."},
};

struct Module {
    std::wstring_view name;
    // A view of one of the tables above, which live as long as the program, so a module handle
    // never goes stale.
    std::span<const Message> messages;
};

constexpr Module Modules[] = {{L"msxml6r.dll", XmlMessages}, {L"wininet.dll", InternetMessages}};

HMODULE FindModule(std::wstring_view name) {
    for (const Module& module : Modules) {
        // Case does not matter, so "WinInet.DLL" finds the second entry. The name must match as a
        // whole, and one with a folder in front is not found.
        if (Platform::CompareIgnoringCase(name, module.name) == 0) {
            // The const is cast away only to fit the handle type. The entry is constant and must
            // not be written through the handle.
            return const_cast<Module*>(&module);
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

std::string_view FindText(std::span<const Message> messages, DWORD code) {
    for (const Message& message : messages) {
        // An HRESULT for a failure is negative, so E_FAIL is held as -2147467259. Narrowing it to
        // a DWORD gives 0x80004005, the form in which the caller passes it.
        if (static_cast<DWORD>(message.code) == code) {
            return message.text;
        }
    }
    return {};
}

/// An HRESULT that wraps an error number has that number's text.
std::string_view FindSystemText(DWORD code) {
    // The whole code is tried first, so an HRESULT with an entry of its own, such as
    // E_OUTOFMEMORY, keeps its own text.
    const std::string_view text = FindText(SystemMessages, code);
    const DWORD number = code & 0xFFFF;
    // Wrapping the low 16 bits again must give back the same code. 0x80070005 passes and gets the
    // text of error 5, while 0x80040005 belongs to another facility and gets none.
    return text.empty() && HRESULT_FROM_WIN32(number) == static_cast<HRESULT>(code) ? FindText(SystemMessages, number)
                                                                                    : text;
}

DWORD AllocateLine(std::string_view text, wchar_t** line) {
    constexpr wchar_t Ending[] = L"\r\n";
    // sizeof Ending counts the terminating null, so "Memory ran out." takes 15 + 3 wide
    // characters. The memory must come from malloc, because LocalFree passes it to free.
    auto* const buffer = static_cast<wchar_t*>(std::malloc(text.size() * sizeof(wchar_t) + sizeof Ending));
    if (buffer == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    // Copying the array Ending also copies its null, which leaves end one past the terminator.
    const wchar_t* const end = std::ranges::copy(Ending, std::ranges::copy(text, buffer).out).out;
    *line = buffer;
    // The length leaves out the null but includes the line ending: 17 for a text of 15 characters.
    return static_cast<DWORD>(end - buffer - 1);
}

}  // namespace

HMODULE LoadLibraryW(const wchar_t* name) {
    return Platform::FailsByInjection() ? nullptr : FindModule(name);
}

HMODULE LoadLibraryExW(const wchar_t* name, HANDLE /*reserved*/, DWORD /*flags*/) {
    return Platform::FailsByInjection() ? nullptr : FindModule(name);
}

// There is nothing to unload, since a handle points into a constant table. It stays usable
// afterwards.
BOOL FreeLibrary(HMODULE module) {
    return module != nullptr;
}

DWORD FormatMessageW(DWORD flags, HMODULE module, DWORD code, DWORD /*language*/, wchar_t** text, DWORD /*size*/,
                     std::va_list* /*arguments*/) {
    if (Platform::FailsByInjection()) {
        return 0;
    }
    std::string_view found;
    // The cast relies on the handle having come from LoadLibraryW or LoadLibraryExW. A null module
    // is passed over, and the system table can still answer.
    if ((flags & FORMAT_MESSAGE_FROM_HMODULE) != 0 && module != nullptr) {
        found = FindText(static_cast<const Module*>(module)->messages, code);
    }
    // Searched only when the module gave no text, so a module's own wording wins over the
    // system's.
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) != 0 && found.empty()) {
        found = FindSystemText(code);
    }
    // An allocated buffer is the only kind of output, so without that flag a text that was found
    // is still refused. When there is no text either, ERROR_MR_MID_NOT_FOUND takes precedence. In
    // both cases `text` is not written.
    if (found.empty() || (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) == 0) {
        SetLastError(found.empty() ? ERROR_MR_MID_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return 0;
    }
    return AllocateLine(found, text);
}

// Takes the line from FormatMessageW. A null pointer is allowed, as it is for free, and the null
// result means success.
void* LocalFree(void* memory) {
    std::free(memory);
    return nullptr;
}

// Looks only at whether the result is a failure. The answer is a string literal, so it must not be
// given to LocalFree.
const wchar_t* DXGetErrorDescriptionW(HRESULT result) {
    return FAILED(result) ? L"A failure of an unknown kind." : L"A success of an unknown kind.";
}
