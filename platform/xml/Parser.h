#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/xml/AttributeLimit.h"
#include "platform/xml/Entities.h"
#include "platform/xml/Isolation.h"
#include "platform/xml/Source.h"
#include "platform/xml/TreeBuilder.h"

namespace Platform::Xml {

/// One run of libxml2's parser over one source. libxml2 keeps the DTD; everything else goes to a TreeBuilder.
///
/// libxml2's own limits are off, since they make size an error. The Budget, the builder's depth limit and the
/// AttributeLimit stand in.
class Parser {
public:
    Parser(Document& document, Source& source, const ReadOptions& options);

    /// Fills the empty document, or throws the first failure.
    void Run();

    /// After Run: the holder of the DTD, and the first breach of validity that only the parser can see.
    xmlDoc& Parsed() const { return *m_parsed; }
    const std::optional<Failure>& Invalidity() const { return m_invalidity; }

    /// After Run: what the document has left to pay for what a validator adds to it.
    Budget& Remaining() { return m_budget; }

    /// The encoding in which the source was read; empty for UTF-8.
    const std::string& EncodingName() const { return m_encodingName; }

private:
    template <typename Action>
    static void Handle(void* context, Action action) noexcept;

    void SetUp();
    void RefuseMarkOfText() const;
    void RefuseCutShortEnd();
    std::optional<Undecodable> FirstUndecodable() const;
    bool HasReached(const Undecodable& undecodable) const;
    void InstallContentHandlers(xmlSAXHandler& handlers);
    void InstallDtdHandlers(xmlSAXHandler& handlers);
    static int ReadInput(void* self, char* buffer, int capacity) noexcept;
    std::size_t Read(char* buffer, std::size_t capacity);

    bool IsMain(const xmlParserCtxt& context) const { return &context == m_context.get(); }
    void OnStartTag(const xmlParserCtxt& context, const ParsedName& name);
    void OnAttributes(const xmlChar** attributes, int count, int defaultedCount);
    void OnMiscellany(const xmlParserCtxt& context, xmlElementType type, const xmlChar* data, Name name);
    xmlEntity* OnGeneralEntity(xmlParserCtxt& context, const xmlChar* name);
    void OnError(const xmlError& error);
    void RefuseOverlongInput(const xmlError& error) const;

    void KeepLayoutAhead();
    void NoteEncoding();
    void Stop(xmlParserCtxt& context) noexcept;
    long Line() const;

    Document& m_document;
    Source& m_source;
    const ReadOptions& m_options;
    Budget m_budget;
    TreeBuilder m_builder;
    Entities m_entities;
    AttributeLimit m_attributeLimit;
    Owned<xmlParserCtxt, xmlFreeParserCtxt> m_context;
    Owned<xmlDoc, xmlFreeDoc> m_parsed;
    xmlParserInput* m_mainInput = nullptr;
    char m_firstBlockBytes[4000];
    std::string_view m_firstBlock;  ///< read ahead to tell the encoding, and not yet passed to the parser
    std::string m_encodingName;
    std::string m_prologBytes;
    std::uint64_t m_readLength = 0;
    bool m_hasReadAll = false;  ///< the source has said that it has nothing more
    bool m_isInProlog = true;
    std::exception_ptr m_failure;
    long m_failureLine = 0;
    std::optional<Failure> m_invalidity;
};

/// Whether a shortage of memory that libxml2 reports after `readLength` bytes of the text is the limit of its input
/// buffer, which it reports the same way.
bool MeetsInputLimit(const xmlError& error, std::uint64_t readLength);

}  // namespace Platform::Xml
