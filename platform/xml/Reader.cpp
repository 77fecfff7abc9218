/*
 * Reads a source into a document by running the parser, declaring the IDs and, if asked,
 * validating the result. A failure on the way is rethrown with the text of the line it names, for
 * which the source is rewound and read a second time. ReadDocument fills a new document, while
 * ReadInto fills an empty one in place or moves the content over from a new one.
 */
#include "platform/xml/Reader.h"

#include <algorithm>

#include "platform/xml/Doctype.h"
#include "platform/xml/Encoding.h"
#include "platform/xml/Handle.h"
#include "platform/xml/Parser.h"
#include "platform/xml/TreeEdits.h"
#include "platform/xml/Validation.h"
#include "platform/xml/Walk.h"

namespace Platform::Xml {
namespace {

constexpr std::size_t MaxQuotedLength = 240;

std::string Readable(std::string_view line) {
    SkipByteOrderMark(line);
    std::size_t length = std::min({line.find_first_of("\r\n"), line.size(), MaxQuotedLength});
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
    // character's first byte. If one takes bytes 239 to 241, the cut at 240 becomes 239.
    while (length > 0 && length < line.size() && (line[length] & 0xC0) == 0x80) {
        --length;
    }
    return std::string(line.substr(0, length));
}

std::string QuoteLine(Source& source, const std::string& encodingName, long number) {
    source.Rewind();
    std::optional<Converter> converter;
    if (!encodingName.empty()) {
        converter.emplace(encodingName);
    }
    std::string text;
    char block[4096];
    for (std::size_t count = 1; count > 0 && (number > 1 || text.size() <= MaxQuotedLength);) {
        count = source.Read(block, sizeof block);
        text += converter ? converter->Decode({block, count}) : std::string(block, count);
        // Each round drops one line and counts `number` down; a block without a line feed is
        // dropped whole and leaves the count alone. With `number` 3, `a\nb\nc` shrinks to `c` as
        // the count reaches 1.
        for (std::size_t end = 0; number > 1 && end != std::string::npos; number -= end != std::string::npos ? 1 : 0) {
            end = text.find('\n');
            text.erase(0, end == std::string::npos ? end : end + 1);
        }
    }
    return Readable(text);
}

// A Failure while fetching the quote must not hide the first one, which then goes out with an
// empty text, as does one without a line.
ReadFailure WithQuote(const Failure& failure, Source& source, const std::string& encodingName) {
    try {
        return {failure, failure.line > 0 ? QuoteLine(source, encodingName, failure.line) : std::string()};
    } catch (const Failure&) {
        return {failure, {}};
    }
}

/// `document` is empty, and is left half filled by a failure.
void Fill(Document& document, Source& source, const ReadOptions& options) {
    // Stands outside the try block because the handler still asks it for the encoding.
    Parser parser(document, source, options);
    try {
        parser.Run();
        document.location = source.GetLocation();
        DeclareIds(document, parser.Parsed());
        if (options.validates) {
            Validate(document, options, parser.Parsed(), parser.Invalidity(), parser.Remaining());
            HideValidatedSpace(document);
        }
    } catch (const Failure& failure) {
        throw WithQuote(failure, source, parser.EncodingName());
    }
}

void TakeContent(Document& document, Document& donor) {
    document.idIndex.DeclareAsIn(donor.idIndex);
    RemoveChildren(document.AsNode());
    while (xmlNode* const child = donor.children) {
        Unlink(child);
        // In ReadInto the donor is a temporary that dies right after the call, so no node may go
        // on pointing to it.
        ForEachNode(child, [&](xmlNode* node) { node->doc = &document; });
        Link(document.AsNode(), child, nullptr);
    }
    document.spaceAtEnd.TakeInFront(donor.spaceAtEnd);
    document.location = std::move(donor.location);
}

}  // namespace

NodePtr ReadDocument(Source& source, const ReadOptions& options) {
    NodePtr document = MakeDocument();
    Fill(DocumentOf(document.get()), source, options);
    return document;
}

void ReadInto(Document& document, Source& source, const ReadOptions& options) {
    ChildCursor& cursor = Handle::Of(document.AsNode())->childCursor;
    if (document.children != nullptr || !document.spaceAtEnd.IsEmpty()) {
        // ReadDocument finishes before anything here is touched, so if it throws, the old content
        // and the cursor stay as they were.
        TakeContent(document, DocumentOf(ReadDocument(source, options).get()));
        cursor = {};
        return;
    }
    // An empty document, the usual case, is filled where it stands, which saves a walk over every node.
    cursor = {};
    document.idIndex.ClearDeclarations();
    try {
        Fill(document, source, options);
    } catch (...) {
        RemoveChildren(document.AsNode());
        document.location = {};
        throw;
    }
}

}  // namespace Platform::Xml
