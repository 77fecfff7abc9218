// A host that uses libxml2 itself, with a document of its own in a global, loads the library, uses it, and unloads it
// at the moment that its one argument names: "before-exit", "in-a-global" (a destructor that runs after the library's
// own exit handlers), "in-an-exit-handler" (one that runs before them) or "never". With a second argument, "reloaded",
// it first loads, uses and unloads the library once more. It exits with 0 when all went well.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <DrevanVelkor/DrevanVelkor.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

/// The host's own document, freed by the host's own libxml2 once the library's static destructors have run.
struct HostDocument {
    xmlDocPtr document = xmlReadMemory("<host/>", 7, nullptr, nullptr, 0);

    HostDocument() = default;
    HostDocument(const HostDocument&) = delete;
    HostDocument& operator=(const HostDocument&) = delete;
    ~HostDocument() { xmlFreeDoc(document); }
};

HostDocument hostDocument;

void* library = nullptr;

void Unload() {
    if (library != nullptr && dlclose(std::exchange(library, nullptr)) != 0) {
        std::abort();
    }
}

/// Made after the host's document, so that it unloads the library before that document is freed, as a plugin manager
/// in a global does.
struct Unloader {
    Unloader() = default;
    Unloader(const Unloader&) = delete;
    Unloader& operator=(const Unloader&) = delete;
    ~Unloader() { Unload(); }
};

Unloader unloader;

std::size_t Walk(const RefPointer<DOM::ImpNode>& parent) {
    std::size_t count = 0;
    for (RefPointer<DOM::ImpNode> node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        count += 1 + Walk(node);
    }
    return count;
}

template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

/// Parses and validates a document against its DTD, which supplies a default, and walks it; aborts when that fails.
void LoadAndUse() {
    library = dlopen(LIBRARY_FILE, RTLD_NOW);
    if (library == nullptr) {
        std::abort();
    }
    RefPointer<DOM::ImpDOMImplementation> implementation;
    if (Find<decltype(&XML_CreateImplementation)>("XML_CreateImplementation")(&implementation) != 1) {
        std::abort();
    }
    {
        const RefPointer<DOM::ImpDocument> document = implementation->createDocument(L"", L"", nullptr);
        document->setProhibitDTD(false);
        document->setValidateOnParse(true);
        std::string xml =
            "<!DOCTYPE r [<!ELEMENT r (a, b)> <!ELEMENT a (#PCDATA)> <!ELEMENT b EMPTY> <!ATTLIST b x CDATA 'd'>]>"
            "<r><a>text</a><b/></r>";
        if (!document->parse(reinterpret_cast<unsigned char*>(xml.data()), static_cast<unsigned>(xml.size())) ||
            Walk(document->getDocumentElement()) != 3 || !document->selectSingleNode(L"/r/b[@x = 'd']")) {
            std::abort();
        }
    }
    Find<decltype(&XML_ReleaseImplementation)>("XML_ReleaseImplementation")(&implementation);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount < 2 || hostDocument.document == nullptr) {
        return 2;
    }
    if (argumentCount > 2 && std::strcmp(arguments[2], "reloaded") == 0) {
        LoadAndUse();
        Unload();
    }
    LoadAndUse();
    const std::string when = arguments[1];
    if (when == "before-exit") {
        Unload();
    } else if (when == "in-an-exit-handler") {
        // Registered after the library's handlers, so run before them.
        std::atexit(&Unload);
    } else if (when == "never") {
        library = nullptr;
    } else if (when != "in-a-global") {
        return 2;
    }
    return 0;
}
