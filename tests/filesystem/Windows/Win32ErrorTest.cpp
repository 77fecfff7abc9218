/*
 * Checks how system error numbers turn into a FileException with a code of its own, a path and a
 * cause. Thrown raises and catches one error, and the tests look at the copy it returns. Plain
 * error numbers go through a table, while an HRESULT gets one general code.
 */
#include "DrevanVelkor/FileException.h"
#include "DrevanVelkor/SystemException.h"
#include "filesystem/Windows/Win32Error.h"
#include "tests/filesystem/FileSystemFixture.h"

namespace {

FileException Thrown(DWORD error) {
    try {
        FileSystem::ThrowWin32Error(error, Path("C:/x"));
    } catch (const FileException& exception) {
        return exception;
    }
}

TEST(Win32Error, EachNumberHasItsCodeAndStaysTheCause) {
    // Several numbers may share a code: 5 and 32 both give -10000.
    const std::map<int, std::vector<DWORD>> errorsByCode = {
        {-10000, {5, 32}},     {-10003, {38}},
        {-10004, {80, 183}},   {-10005, {2}},
        {-10006, {145}},       {-10007, {1785, 4300, 4303, 4315}},
        {-10008, {123, 161}},  {-10009, {21, 1112, 4308, 4318}},
        {-10010, {3, 15, 53}}, {-10011, {39, 112}},
        {-10012, {19}},        {-12, {0, 87}},
    };
    for (const auto& [code, errors] : errorsByCode) {
        for (const DWORD error : errors) {
            const FileException exception = Thrown(error);
            EXPECT_EQ(exception.GetCode(), code) << error;
            EXPECT_EQ(Text(exception.GetPath()), "C:/x");
            // The cast to a reference throws if the cause has another type, so it checks the type
            // as well as the number.
            EXPECT_EQ(dynamic_cast<SystemException::Win32&>(*exception.GetCause()).GetSystemCode(), error);
        }
    }
}

TEST(Win32Error, AnHresultIsNotLookedUp) {
    const FileException exception = Thrown(E_ACCESSDENIED);
    const auto& cause = dynamic_cast<SystemException::HRESULT&>(*exception.GetCause());
    EXPECT_EQ(exception.GetCode(), -14);
    // The text is taken over from the cause.
    EXPECT_EQ(Text(exception.GetMessage()), Text(cause.GetMessage()));
}

}  // namespace
