#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <semaphore>
#include <string>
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

/// Loads the library and gives a parsed document, without a way to unload the library again.
RefPointer<ImpDocument> ParsedInALoadedLibrary() {
    void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
    RefPointer<ImpDOMImplementation> implementation;
    Find<decltype(&XML_CreateImplementation)>(library, "XML_CreateImplementation")(&implementation);
    auto document = implementation->createDocument(L"", L"", nullptr);
    std::string xml = "<r><a>text</a><b/></r>";
    document->parse(reinterpret_cast<unsigned char*>(xml.data()), static_cast<unsigned>(xml.size()));
    Find<decltype(&XML_ReleaseImplementation)>(library, "XML_ReleaseImplementation")(&implementation);
    return document;
}

/// A step through the tree gives blocks back to the calling thread's pool.
bool Stepped(const RefPointer<ImpDocument>& document) {
    return bool(document->getDocumentElement()->getFirstChild()->getNextSibling());
}

/// dlclose leaves the library in place, since a host's libxml2, its exit and its threads may still call code of ours.
void ExpectStillLoaded() {
    void* const library = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the library has been unloaded";
    EXPECT_EQ(dlclose(library), 0);
}

/// Made before the library is loaded, so that its destructor runs after the library's static destructors at exit.
RefPointer<ImpDocument> keptUntilExit;

[[noreturn]] void ExitWithADocumentInAGlobal() {
    keptUntilExit = ParsedInALoadedLibrary();
    std::exit(Stepped(keptUntilExit) ? 0 : 2);
}

std::binary_semaphore letGo(0), gone(0);

/// Another thread steps through a document and holds it until an exit handler, registered before the library was
/// loaded and so run after its static destructors, lets it go.
[[noreturn]] void ExitWhileAnotherThreadHoldsADocument() {
    std::atexit([] {
        letGo.release();
        gone.acquire();
    });
    std::binary_semaphore stepped(0);
    std::thread([&stepped, document = ParsedInALoadedLibrary()]() mutable {
        if (Stepped(document)) {
            stepped.release();
        }
        letGo.acquire();
        document = {};
        gone.release();
    }).detach();
    std::exit(stepped.try_acquire_for(std::chrono::seconds(10)) ? 0 : 2);
}

TEST(UnloadTest, ADocumentCanBeReleasedAfterTheLibrarysStaticDestructors) {
    for (const auto exit : {&ExitWithADocumentInAGlobal, &ExitWhileAnotherThreadHoldsADocument}) {
        EXPECT_EXIT(exit(), testing::ExitedWithCode(0), "");
    }
}

TEST(UnloadTest, TheLibraryCanBeLoadedUsedAndUnloadedAgainAndAgain) {
    const TemporaryFolder folder;
    const auto round = [&] {
        void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        UseLibrary(library, folder);
        EXPECT_EQ(dlclose(library), 0);
        ExpectStillLoaded();
    };
    round();
    round();
    // A thread that ends after dlclose must still find the library's thread-exit hook there.
    std::thread(round).join();
}

TEST(UnloadTest, ThreadsCanUseALoadedLibraryOneAfterAnotherAndAtOnce) {
    void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto start = Find<decltype(&XML_CreateImplementation)>(library, "XML_CreateImplementation");
    const auto stop = Find<decltype(&XML_ReleaseImplementation)>(library, "XML_ReleaseImplementation");
    const auto parseAndStep = [](ImpDOMImplementation& implementation) {
        const auto document = implementation.createDocument(L"", L"", nullptr);
        std::string xml = "<r><a>text</a><b/></r>";
        EXPECT_TRUE(document->parse(reinterpret_cast<unsigned char*>(xml.data()), static_cast<unsigned>(xml.size())));
        EXPECT_TRUE(Stepped(document));
    };
    RefPointer<ImpDOMImplementation> implementation;
    // The first thread to use the library ends before the others begin.
    std::thread([&] {
        start(&implementation);
        parseAndStep(*implementation);
        stop(&implementation);
    }).join();
    start(&implementation);
    std::thread other([&] { parseAndStep(*implementation); });
    parseAndStep(*implementation);
    other.join();
    stop(&implementation);
    EXPECT_EQ(dlclose(library), 0);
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
    ExpectStillLoaded();
    unloaded.release();
    user.join();
}

}  // namespace
