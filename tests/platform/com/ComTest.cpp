/*
 * Covers the parts of COM that the platform layer provides: conversion of variants, initialization
 * per thread, creation of registered classes, smart pointers and the error object of a thread. One
 * test class is registered for as long as the program runs, and the tests create it by name or
 * identifier. Steering objects hide that class or make a call fail while they live.
 */
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/com/Apartment.h"
#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/win32/Steering.h"

namespace {

// An interface that the test class does not offer, for the query that has to come back empty.
struct IOther : IUnknown {
    static constexpr IID iid = Platform::MakeIid(99, 1);
};

const Platform::ClassRegistration registration(
    {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0xF8}}, L"Test.Thing",
    []() -> IUnknown* { return new Platform::ComObject<IDispatch>; }, Platform::ClassRegistration::Needs::Nothing);

TEST(Com, TextsConvertToIntegersByRoundingHalfToEven) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.50 gives 4, but 2.5001 is past the tie and
    // gives 3. The range is checked after rounding, so 2147483647.4 still fits, while 2147483647.5
    // would become 2147483648. An empty optional stands for a text that must be refused.
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L" -12 ", -12},
        {L"+7", 7},
        {L"2.5", 2},
        {L"3.50", 4},
        {L"2.5001", 3},
        {L"-.51", -1},
        {L"4.", 4},
        {L"2147483647.4", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"2147483647.5", {}},
        {L"99999999999999999999999", {}},
        {L"", {}},
        {L".", {}},
        {L"1e3", {}},
        {L"0x10", {}},
        {L"1 2", {}},
        {L"+-1", {}},
    };
    for (const auto& [text, expected] : cases) {
        const Variant source = Variant::Text(Bstr(text));
        Variant target;
        const bool converted = SUCCEEDED(VariantChangeType(&target, &source, 0, VT_INT));
        EXPECT_EQ(converted ? std::optional(target.intVal) : std::nullopt, expected) << text;
    }
}

TEST(Com, InitializationIsCountedPerThread) {
    // One call too many must not push the count below zero, or the next initialization would not
    // be the first.
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    // S_FALSE still counts, so it takes two calls of CoUninitialize to end it.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    std::thread([] { EXPECT_FALSE(Platform::ThreadHasCom()); }).join();
    CoUninitialize();
    EXPECT_TRUE(Platform::ThreadHasCom());
    CoUninitialize();
    EXPECT_FALSE(Platform::ThreadHasCom());
}

TEST(Com, ClassesAreMadeByNameOrIdentifierWhileRegistered) {
    ComPtr<IDispatch> thing;
    EXPECT_EQ(thing.CreateInstance(L"Test.Thing"), S_OK);
    // The digits of an identifier may be in either case.
    EXPECT_EQ(thing.CreateInstance(L"{12345678-9abc-DEF0-0102-0304050607F8}"), S_OK);
    EXPECT_EQ(thing.CreateInstance(L"{12345678-9abc}"), CO_E_CLASSSTRING);

    // While this object lives, the name is unknown and the identifier leads to no class, which are
    // two different errors.
    const auto hidden = Steering::UnregisterClass(L"Test.Thing");
    EXPECT_EQ(thing.CreateInstance(L"Test.Thing"), CO_E_CLASSSTRING);
    EXPECT_EQ(thing.CreateInstance(registration.clsid), REGDB_E_CLASSNOTREG);
    // The failed creation has left the pointer empty, and using it throws instead of reaching
    // through null.
    EXPECT_THROW(thing->AddRef(), _com_error);
}

TEST(Com, AMissingInterfaceIsEmptyAndAnyOtherRefusalThrows) {
    ComPtr<IDispatch> thing;
    ASSERT_EQ(thing.CreateInstance(L"Test.Thing"), S_OK);
    EXPECT_FALSE(thing.As<IOther>());

    // Just the first call fails, so the second As below succeeds on the same object.
    const auto failure = Steering::FailCall("QueryInterface", 1, E_FAIL);
    EXPECT_THROW(thing.As<IUnknown>(), _com_error);
    EXPECT_TRUE(thing.As<IUnknown>());
}

/// The description of the thread's error object, which it takes.
std::wstring TakenDescription() {
    ComPtr<IErrorInfo> info;
    Bstr description;
    // The order protects the second call: info is set only if the first one returned S_OK.
    if (GetErrorInfo(0, info.Receive()) != S_OK || FAILED(info->GetDescription(description.Receive()))) {
        return L"(none)";
    }
    return std::wstring(description.View());
}

TEST(Com, AVeryLongDescriptionIsCutBetweenCharacters) {
    constexpr std::size_t Room = 4096;
    // The limit counts UTF-8 bytes. With 4095 letters and a two-byte character the text has 4097
    // bytes, so that character is dropped whole and 4095 letters stay. A four-byte character
    // behind 4093 letters goes in the same way. For stray bytes the cut steps back by three and no
    // further.
    const std::pair<std::string, std::wstring> cases[] = {
        {std::string(Room, 'a'), std::wstring(Room, L'a')},
        {std::string(Room + 1, 'a'), std::wstring(Room, L'a')},
        {std::string(Room - 1, 'a') + "\u00E9", std::wstring(Room - 1, L'a')},
        {std::string(Room - 3, 'a') + "\U0001F600", std::wstring(Room - 3, L'a')},
        // Stray continuation bytes, which no lead byte stands before, are no characters to keep whole.
        {std::string(2 * Room, '\x80'), std::wstring(Room - 3, L'\xFFFD')},
    };
    for (const auto& [description, expected] : cases) {
        Platform::SetErrorDescription(description);
        // Compares outside the macro, so a failure prints the size and not thousands of
        // characters.
        EXPECT_TRUE(TakenDescription() == expected) << description.size() << " bytes";
    }
}

}  // namespace
