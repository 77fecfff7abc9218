/*
 * Checks the code, message, note and type of exceptions as they are copied, cloned and thrown.
 * Each system exception kind has its own code from -11 to -16 and formats the system's number in
 * its own way. A SystemException keeps its type when thrown through a base pointer, whereas a
 * FileException is thrown as a plain DrevanException.
 */
#include <cerrno>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "DrevanVelkor/FileException.h"
#include "DrevanVelkor/SystemException.h"
#include "base/DrevanText.h"
#include "base/SystemErrorText.h"
#include "platform/win32/Errors.h"
#include "tests/base/Bytes.h"
#include "tests/support/FailEachCall.h"

namespace {

TEST(Exception, EachKindHasItsCodeAndMessage) {
    const std::bad_alloc noMemory;
    const std::runtime_error standard("\u00E4 %0");
    const std::string system = "operating system error: ";
    // The table stores plain DrevanException objects, so every system exception is copied into its
    // base class here; code and message must survive that. The %0 inside the runtime error is part
    // of an argument and must not be treated as a placeholder.
    const std::tuple<DrevanException, int, std::string> cases[] = {
        {DrevanException("file", 7), -2, "internal software error: file, line 7"},
        {DrevanException(&noMemory), -1, "memory allocation error"},
        {DrevanException(&standard), -3, "runtime error: \u00E4 %0"},
        {DrevanException::FromCode(-1), -1, "memory allocation error"},
        {DrevanException::FromCode(-12345), -12345, "unknown error: -12345"},
        {SystemException::Errno(ENOENT), -11, system + "number = 2 - No such file or directory"},
        {SystemException::Win32(5), -12, system + "number = 0x00000005 - Permission was refused."},
        {SystemException::Win32(0xABCDEF01), -12, system + "number = 0xABCDEF01 - n/a"},
        {SystemException::Gdiplus(3), -13, system + "Gdiplus::Status = 0x00000003"},
        {SystemException::HRESULT(E_FAIL), -14, system + "HRESULT = 0x80004005 - The operation failed."},
        {SystemException::MMRESULT(11), -15, system + "MMRESULT = 0x0000000B"},
        {SystemException::OSErr(-50), -16, "QuickTime system error: number = -50"},
    };
    for (const auto& [exception, code, message] : cases) {
        EXPECT_EQ(exception.GetCode(), code);
        EXPECT_EQ(Bytes(exception.GetMessage()), message);
        EXPECT_EQ(exception.what(), message);
    }
}

TEST(Exception, AnHresultIsLookedUpInItsModulesThenInTheSystem) {
    EXPECT_EQ(GetHresultText(XML_E_NOT_WELL_FORMED), L"The document is not well-formed.");
    EXPECT_EQ(GetHresultText(INET_E_OBJECT_NOT_FOUND), L"There is nothing at that location.");
    // E_ACCESSDENIED is 0x80070005: the facility for Win32 errors with ERROR_ACCESS_DENIED, 5, in
    // its low word.
    EXPECT_EQ(GetHresultText(E_ACCESSDENIED), GetWin32ErrorText(ERROR_ACCESS_DENIED));
    // The low word is 5 here too, but the facility is not that of Win32, so the text for access
    // denied must not appear.
    EXPECT_EQ(GetHresultText(static_cast<HRESULT>(0x81230005)), L"A failure of an unknown kind.");
    // Under failing calls it is not fixed which text comes out, but there must be one.
    FailEachCall("", ERROR_NOT_ENOUGH_MEMORY,
                 [](auto run) { run([] { EXPECT_NE(GetHresultText(INET_E_OBJECT_NOT_FOUND), L""); }); });
}

TEST(Exception, ASystemExceptionKeepsItsTypeThroughCloneAndThrow) {
    // SetNote has to hand back the Win32 type, or Clone would start from the wrong one. The
    // unique_ptr owns the clone.
    const std::unique_ptr<DrevanException> clone(SystemException::Win32(5).SetNote("note").Clone());
    try {
        // Called through the base class. Were the object cut down to DrevanException, neither
        // handler would match and the exception would leave the test.
        clone->Throw();
    } catch (const SystemException::MMRESULT&) {
        ADD_FAILURE() << "caught as another kind";
    } catch (const SystemException::Win32& caught) {
        EXPECT_EQ(caught.GetSystemCode(), 5U);
        EXPECT_EQ(caught.GetNote(), "note");
    }
}

TEST(Exception, AFileExceptionSharesItsCauseButThrowsWithoutIt) {
    RefPointer<DrevanException> cause(new SystemException::Win32(5));
    // The cause serves twice: its code and message are copied into the file exception, and the
    // object itself is shared by reference. The temporary gives up its share at the end of this
    // statement, so the clone and `cause` remain.
    std::unique_ptr<DrevanException> clone(FileException(*cause, Utf8String(u8"a.txt"), cause).SetNote("note").Clone());
    const auto& file = dynamic_cast<const FileException&>(*clone);
    EXPECT_EQ(Bytes(file.GetPath()), "a.txt");
    EXPECT_EQ(file.GetCause(), cause.Get());
    EXPECT_STREQ(file.what(), cause->what());
    EXPECT_EQ(DrevanException(&file).GetNote(), "note");
    try {
        file.Throw();
    } catch (const DrevanException& caught) {
        // typeid shows the exact type; the handler alone would also accept a FileException.
        EXPECT_EQ(typeid(caught), typeid(DrevanException));
        EXPECT_EQ(caught.GetCode(), -12);
    }
    // The clone must go first, as it shares the cause; after that `cause` holds the last reference
    // and Release reports so. `file` refers into the clone and may not be used from here on.
    clone.reset();
    EXPECT_TRUE(cause.Release());
}

TEST(Exception, CopiesAreMadeThroughTheVirtualAccessors) {
    struct Renumbered : DrevanException {
        using DrevanException::DrevanException;
        // The base class stores another code, so 99 in a copy proves that the copy asked this
        // function.
        int GetCode() const override { return 99; }
    };
    const Renumbered source(DrevanText("new"));
    DrevanException target(DrevanText("old"));
    // Asks for the text before the assignment, so a text kept from this call would show up as
    // "old" afterwards.
    EXPECT_STREQ(target.what(), "old");
    target = source;
    EXPECT_STREQ(target.what(), "new");
    EXPECT_EQ(target.GetCode(), 99);
    // Construction from a derived object must ask the virtual function just as assignment does.
    EXPECT_EQ(DrevanException(source).GetCode(), 99);
}

}  // namespace
