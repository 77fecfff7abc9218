#include <dlfcn.h>

#include <semaphore>
#include <thread>

#include "tests/dom/Host.h"

using namespace DOM;

namespace {

template <typename Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

void UseLibrary(void* library, const TemporaryFolder& folder) {
    RefPointer<ImpDOMImplementation> implementation;
    ASSERT_EQ(Find<decltype(&XML_CreateImplementation)>(library, "XML_CreateImplementation")(&implementation), 1);

    const auto document = implementation->createDocument(L"", L"", nullptr);
    document->setValidateOnParse(true);
    EXPECT_TRUE(document->setExternalSchemaFile(folder.Write("t.xsd", Schema("<xs:element name='r'/>")).wstring()));
    EXPECT_TRUE(document->load(folder.Write("r.xml", "<t:r xmlns:t='urn:t'>text</t:r>").wstring(), false));
    RefPointer<std::wstring> text(new std::wstring((folder / "saved.xml").wstring()));
    document->setIndentOnSave(true);
    EXPECT_TRUE(document->save(text, false));
    EXPECT_EQ(FailureOf([&] { document->normalize(); }), NotSupported);
    // The reason that a failed call leaves must not hold the library in the process.
    RefPointer<std::wstring> unwritable(new std::wstring((folder / "missing/r.xml").wstring()));
    EXPECT_EQ(FailureOf([&] { document->save(unwritable, false); }), InvalidAccess);

    Find<decltype(&XML_ReleaseImplementation)>(library, "XML_ReleaseImplementation")(&implementation);
    EXPECT_EQ(document->selectSingleNode(L"/t:r")->getText(text), L"text");
}

TEST(UnloadTest, TheLibraryCanBeLoadedUsedAndUnloadedAgainAndAgain) {
    const TemporaryFolder folder;
    const auto round = [&] {
        void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        UseLibrary(library, folder);
        EXPECT_EQ(dlclose(library), 0);
        EXPECT_EQ(dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is still loaded";
    };
    round();
    round();
    // A thread that ends after the library has gone must not be left with anything of the library's to run.
    std::thread(round).join();
}

TEST(UnloadTest, AThreadThatUsedTheLibraryCanEndAfterItsUnload) {
    const TemporaryFolder folder;
    void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    std::binary_semaphore used(0), unloaded(0);
    std::thread user([&] {
        UseLibrary(library, folder);
        used.release();
        unloaded.acquire();
    });
    used.acquire();
    EXPECT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is still loaded";
    unloaded.release();
    user.join();
}

}  // namespace
