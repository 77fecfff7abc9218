/*
 * Starts and stops the library and watches two things it switches on, the file system and COM for
 * the current thread. Start fills the fixture's holder and Stop releases it, while Steering makes
 * COM or the registry answer differently as long as its returned object lives. The state belongs
 * to the process or the thread and not to the fixture, so each test has to leave it as it found
 * it.
 */
#include "filesystem/FileSystem.h"
#include "platform/com/Apartment.h"
#include "platform/win32/Steering.h"
#include "tests/dom/Host.h"

using namespace DOM;

namespace {

class LifecycleTest : public testing::Test {
protected:
    ~LifecycleTest() override {
        Stop();
        // One stop does not end the file system after two starts, so it is shut down here before
        // the next test runs.
        if (FileSystem::IsStarted()) {
            FileSystem::Shutdown();
        }
    }

    int Start() { return XML_CreateImplementation(&implementation); }
    void Stop() { XML_ReleaseImplementation(&implementation); }

    RefPointer<ImpDOMImplementation> implementation;
};

TEST_F(LifecycleTest, StartsAndStopsTheFileSystemAndCom) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Start(), 1);
        EXPECT_TRUE(FileSystem::IsStarted() && Platform::ThreadHasCom());
        Stop();
        EXPECT_FALSE(FileSystem::IsStarted() || Platform::ThreadHasCom());
    }
}

TEST_F(LifecycleTest, OneStopUndoesTwoStartsButLeavesTheFileSystemRunning) {
    Start();
    Start();
    Stop();
    EXPECT_FALSE(Platform::ThreadHasCom());
    EXPECT_TRUE(FileSystem::IsStarted());
}

TEST_F(LifecycleTest, LeavesTheComOfTheHostInPlace) {
    CoInitialize(nullptr);
    EXPECT_EQ(Start(), 1);
    Stop();
    {
        // The library's own CoInitialize is refused here because of another mode, yet the start
        // succeeds. The stop must then not give back an initialization it never got, or the host's
        // COM would be gone at the check below.
        const auto otherMode = Steering::FailCall("CoInitialize", 1, RPC_E_CHANGED_MODE);
        EXPECT_EQ(Start(), 1);
        Stop();
    }
    EXPECT_TRUE(Platform::ThreadHasCom());
    CoUninitialize();
    EXPECT_FALSE(Platform::ThreadHasCom());
}

TEST_F(LifecycleTest, AFailureOfComIsThrownAndLeavesTheHolderAlone) {
    const auto failure = Steering::FailCall("CoInitialize", 1, E_OUTOFMEMORY);
    EXPECT_THAT([&] { Start(); }, testing::Throws<SystemException::HRESULT>(
                                      testing::Property(&SystemException::HRESULT::GetSystemCode, E_OUTOFMEMORY)));
    EXPECT_FALSE(implementation);
}

TEST_F(LifecycleTest, WithoutMsxmlTheImplementationCannotMakeDocuments) {
    const auto removed =
        Steering::SetRegistryKey(L"CLSID\\{88d96a05-f192-11d4-a65f-0040963251e5}\\InProcServer32", std::nullopt);
    // The start reports 0 but still fills the holder, so a caller has to look at the result and
    // not at the pointer.
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(implementation->getWord(), 0);
    EXPECT_FALSE(FileSystem::IsStarted() || Platform::ThreadHasCom());

    EXPECT_THAT(
        [&] { implementation->createDocument(L"", L"", nullptr); },
        testing::Throws<IDOMException>(testing::AllOf(
            testing::Field(&IDOMException::code, NotSupported), testing::Property(&IDOMException::GetCode, -96001),
            testing::Property(&IDOMException::what, testing::StrEq("MSXML 4.0 (or later) parser is not installed.")))));
}

}  // namespace
