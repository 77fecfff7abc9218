// A host whose threads parse and walk documents in a loop while main exits. Built twice: linked to the library, and
// with LIBRARY_FILE, loading it, using it on threads, closing it and loading it again before it does the same.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <DrevanVelkor/DrevanVelkor.h>

namespace {

constexpr int ThreadCount = 4;

using CreateImplementation = decltype(&XML_CreateImplementation);

std::size_t Walk(const RefPointer<DOM::ImpNode>& parent) {
    std::size_t count = 0;
    for (RefPointer<DOM::ImpNode> node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        count += 1 + Walk(node);
    }
    return count;
}

bool Parse(DOM::ImpDocument& document, std::string xml) {
    return document.parse(reinterpret_cast<unsigned char*>(xml.data()), static_cast<unsigned>(xml.size()));
}

/// Aborts when the work goes wrong. A document that is refused is reported, which traces it.
void ParseAndWalk(DOM::ImpDOMImplementation& implementation) {
    const RefPointer<DOM::ImpDocument> document = implementation.createDocument(L"", L"", nullptr);
    if (!Parse(*document, "<r><a x='1'>text</a><b/><c>more<d/></c></r>") || Walk(document) != 7) {
        std::abort();
    }
    document->setErrorCallback([](void*, const DOM::ParseErrorRecord*) {}, nullptr);
    if (Parse(*document, "<r><a></r>")) {
        std::abort();
    }
}

/// Threads that parse and walk until `goOn` says no. `started` is counted down once by each, after its first round.
template <typename GoOn>
std::vector<std::thread> StartThreads(DOM::ImpDOMImplementation& implementation, GoOn goOn, std::latch& started) {
    std::vector<std::thread> threads;
    for (int i = 0; i < ThreadCount; ++i) {
        threads.emplace_back([&implementation, goOn, &started] {
            ParseAndWalk(implementation);
            started.count_down();
            while (goOn()) {
                ParseAndWalk(implementation);
            }
        });
    }
    return threads;
}

[[noreturn]] void ExitWhileThreadsAreInside(CreateImplementation create) {
    RefPointer<DOM::ImpDOMImplementation> implementation;
    create(&implementation);
    std::latch started(ThreadCount);
    for (std::thread& thread : StartThreads(
             *implementation, [] { return true; }, started)) {
        thread.detach();
    }
    started.wait();
    std::exit(0);
}

#ifdef LIBRARY_FILE
CreateImplementation Load(void*& library) {
    library = dlopen(LIBRARY_FILE, RTLD_NOW);
    return library != nullptr ? reinterpret_cast<CreateImplementation>(dlsym(library, "XML_CreateImplementation"))
                              : nullptr;
}

void UseOnThreadsAndUnload() {
    void* library = nullptr;
    const CreateImplementation create = Load(library);
    {
        RefPointer<DOM::ImpDOMImplementation> implementation;
        create(&implementation);
        std::atomic<bool> goOn{true};
        std::latch started(ThreadCount);
        std::vector<std::thread> threads = StartThreads(
            *implementation, [&goOn] { return goOn.load(); }, started);
        started.wait();
        goOn = false;
        for (std::thread& thread : threads) {
            thread.join();
        }
        reinterpret_cast<decltype(&XML_ReleaseImplementation)>(dlsym(library, "XML_ReleaseImplementation"))(
            &implementation);
    }
    // dlclose leaves the library in place.
    if (dlclose(library) != 0 || dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD) == nullptr) {
        std::abort();
    }
}
#endif

}  // namespace

int main() {
#ifdef LIBRARY_FILE
    UseOnThreadsAndUnload();
    void* library = nullptr;
    ExitWhileThreadsAreInside(Load(library));
#else
    ExitWhileThreadsAreInside(&XML_CreateImplementation);
#endif
}
