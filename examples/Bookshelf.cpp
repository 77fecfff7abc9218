// A small host: it validates a document, queries it, edits it and saves it. Run it in a folder with the sample files.
#include <iostream>
#include <stdexcept>

#include <DrevanVelkor/DrevanVelkor.h>

namespace {

constexpr wchar_t ShelfNamespace[] = L"urn:example:shelf";

void PrintError(void* /*user*/, const DOM::ParseErrorRecord* error) {
    std::wcout << L"  line " << error->line << L": " << error->reason << L'\n' << error->sourceText << L'\n';
}

void ListBooksSince1800(DOM::ImpDocument& document) {
    // An expression can use the prefixes that the root element declares.
    const RefPointer<DOM::ImpNodeList> books = document.selectNodes(L"/s:shelf/s:book[@year >= 1800]");
    RefPointer<std::wstring> text;
    for (int i = 0; i < books->getLength(); ++i) {
        // A holder converts to the class of its node, and is empty when the node is of another kind.
        const RefPointer<DOM::ImpElement> book = books->item(i);
        std::wcout << L"  " << book->getAttribute(L"year", text);
        std::wcout << L"  " << book->selectSingleNode(L"s:title")->getText(text) << L'\n';
    }
    XML_ReleaseString(&text);
}

void AddBook(DOM::ImpDocument& document, const std::wstring& title, const std::wstring& year) {
    const RefPointer<DOM::ImpElement> book = document.createElementNS(ShelfNamespace, L"s:book");
    const RefPointer<DOM::ImpElement> titleElement = document.createElementNS(ShelfNamespace, L"s:title");
    book->setAttribute(L"year", year);
    titleElement->setText(title);
    // An edit of the tree that is refused gives an empty holder, and does not throw.
    if (!book->appendChild(titleElement) || !document.getDocumentElement()->appendChild(book)) {
        throw std::runtime_error("the book was not added");
    }
}

void UseShelf(DOM::ImpDOMImplementation& implementation) {
    RefPointer<DOM::ImpDocument> document = implementation.createDocument(L"", L"", nullptr);
    document->setErrorCallback(PrintError, nullptr);
    document->setValidateOnParse(true);
    if (!document->setExternalSchemaFile(L"shelf.xsd") || !document->load(L"shelf.xml", false)) {
        throw std::runtime_error("shelf.xsd and shelf.xml cannot be loaded");
    }

    std::wcout << L"Books since 1800:\n";
    ListBooksSince1800(*document);

    RefPointer<std::wstring> language;
    document->getDefaultValue(ShelfNamespace, L"language", language);
    std::wcout << L"The default language: " << *language << L'\n';
    XML_ReleaseString(&language);

    AddBook(*document, L"Middlemarch", L"1871");
    RefPointer<std::wstring> path(new std::wstring(L"new-shelf.xml"));
    document->setIndentOnSave(true);
    document->save(path, false);
    std::wcout << L"Saved with one more book: " << *path << L'\n';

    std::wcout << L"Why invalid-shelf.xml is refused:\n";
    document->load(L"invalid-shelf.xml", false);

    // A holder also lets go of its object when it leaves its scope.
    DOM::Release(document);
}

}  // namespace

int main() {
    RefPointer<DOM::ImpDOMImplementation> implementation;
    int status = 1;
    try {
        if (XML_CreateImplementation(&implementation) == 1) {
            UseShelf(*implementation);
            status = 0;
        }
    } catch (const DOM::IDOMException& error) {
        std::wcerr << error.what() << L' ' << error.code << L'\n';
    } catch (const std::exception& error) {
        std::wcerr << error.what() << L'\n';
    }
    XML_ReleaseImplementation(&implementation);
    return status;
}
