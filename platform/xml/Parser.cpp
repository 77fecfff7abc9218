#include "platform/xml/Parser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include "platform/xml/Encoding.h"
#include "platform/xml/Prolog.h"

namespace Platform::Xml {
namespace {

// The engine names no more of the bytes that it could not convert.
constexpr std::size_t MaxNamedBytes = 4;

// How far ahead of where it stands the parser looks for what a tag needs, such as the '>' after a '/'. When it fails
// so near the end of a text that the end cut short, the missing character is the cause.
constexpr std::ptrdiff_t EndLookAhead = 2;

// The parser passes five pointers for each attribute.
enum AttributeField { LocalField, PrefixField, UriField, ValueField, ValueEndField, FieldCount };

int ParserOptions(const ReadOptions& options) {
    return XML_PARSE_NOENT | XML_PARSE_HUGE | XML_PARSE_NONET | (options.resolvesExternals ? XML_PARSE_DTDLOAD : 0) |
           (options.validates ? XML_PARSE_DTDVALID : 0);
}

Parser& ParserOf(void* context) {
    return *static_cast<Parser*>(static_cast<xmlParserCtxt*>(context)->_private);
}

std::string_view Span(const xmlChar* begin, const xmlChar* end) {
    return {AsChars(begin), static_cast<std::size_t>(end - begin)};
}

/// Literal text is reported from the input itself, or at least not just behind a ';'.
bool IsCharacterReference(const xmlParserInput& input, const xmlChar* text, int length) {
    const std::less<> less;
    return length == 1 && (less(text, input.base) || less(input.end, text)) && input.cur > input.base &&
           input.cur[-1] == ';';
}

/// Namespace names and system identifiers need not be valid URIs.
bool IsPedantry(const xmlError& error) {
    return error.code == XML_WAR_NS_URI || error.code == XML_WAR_NS_URI_RELATIVE || error.code == XML_ERR_INVALID_URI;
}

/// The parser only warns of a parameter entity that an entity's value refers to and nothing declares, and yet holds the
/// document invalid for it. A read that does not validate passes over it, as over any warning.
bool IsInvalidity(const xmlError& warning, const ReadOptions& options) {
    return options.validates && warning.code == XML_WAR_UNDECLARED_ENTITY;
}

bool BreaksWellFormedness(const xmlError& error) {
    return error.level == XML_ERR_FATAL || error.domain == XML_FROM_NAMESPACE || error.domain == XML_FROM_IO ||
           error.domain == XML_FROM_I18N;
}

/// Leaves the input with nothing more to read. Its text is blanked out where it stands, since libxml2 keeps pointers
/// into it and offsets from its start, and its buffer takes in no more.
void EndInput(xmlParserInput& input) noexcept {
    xmlChar* begin = const_cast<xmlChar*>(input.cur);
    xmlChar* end = const_cast<xmlChar*>(input.end);
    if (input.buf != nullptr && input.buf->buffer != nullptr) {
        input.buf->error = XML_ERR_USER_STOP;
        // While the buffer grows, the input still points into the block that it has left.
        const auto offset = reinterpret_cast<std::uintptr_t>(input.cur) - reinterpret_cast<std::uintptr_t>(input.base);
        xmlChar* const content = xmlBufContent(input.buf->buffer);
        end = content + xmlBufUse(input.buf->buffer);
        begin = content + std::min<std::uintptr_t>(offset, end - content);
    }
    if (begin != nullptr && begin < end && *begin != 0) {
        std::fill(begin, end, 0);
    }
}

}  // namespace

Parser::Parser(Document& document, Source& source, const ReadOptions& options)
    : m_document(document),
      m_source(source),
      m_options(options),
      m_builder(document, options, m_budget),
      m_entities(source.GetLocation(), options, m_budget) {}

void Parser::Run() {
    const Isolation isolation(
        [this](const xmlError& error) {
            if (m_context) {
                Handle(m_context.get(), [&](Parser&, xmlParserCtxt&) { OnError(error); });
            }
        },
        XML_ERR_WARNING);
    SetUp();
    xmlParseDocument(m_context.get());
    m_parsed.reset(std::exchange(m_context->myDoc, nullptr));

    if (m_failure) {
        try {
            std::rethrow_exception(m_failure);
        } catch (Failure& failure) {
            failure.line = m_failureLine;
            throw;
        }
    }
    // The parser takes a NUL behind the root element for the end of the input.
    if (m_context->wellFormed == 0 || !m_parsed || m_document.Root() == nullptr ||
        m_mainInput->cur < m_mainInput->end) {
        throw Failure{XML_E_NOT_WELL_FORMED, "The text is not a well-formed XML document.", Line()};
    }
    RefuseCutShortEnd();
}

void Parser::RefuseCutShortEnd() {
    if (const std::optional<Undecodable> undecodable = FirstUndecodable()) {
        NoteEncoding();
        throw Failure{XML_E_NOT_WELL_FORMED, ConversionFailure(undecodable->bytes), Line()};
    }
}

/// The parser leaves the first bytes of a character that the end cut short unconverted, and says nothing of them.
std::optional<Undecodable> Parser::FirstUndecodable() const {
    std::optional<Undecodable> undecodable = m_source.FirstUndecodable();
    if (const xmlParserInputBuffer* const buffer = m_mainInput->buf;
        !undecodable && buffer != nullptr && buffer->encoder != nullptr && xmlBufUse(buffer->raw) != 0) {
        undecodable = Undecodable{Undecodable::AtTheEnd, std::string(AsChars(xmlBufContent(buffer->raw)),
                                                                     std::min(xmlBufUse(buffer->raw), MaxNamedBytes))};
    }
    return undecodable;
}

/// Whether the parser has come to the bytes: where they stand, or the end that cut them short.
bool Parser::HasReached(const Undecodable& undecodable) const {
    if (undecodable.offset == Undecodable::AtTheEnd) {
        return m_hasReadAll && m_mainInput->end - m_mainInput->cur <= EndLookAhead;
    }
    return undecodable.offset <= m_mainInput->consumed + (m_mainInput->cur - m_mainInput->base);
}

void Parser::SetUp() {
    m_firstBlock = {m_firstBlockBytes, Read(m_firstBlockBytes, sizeof m_firstBlockBytes)};
    RefuseMarkOfText();
    const char* const wide = DetectWideEncoding(m_firstBlock);
    m_context =
        MakeParser(ParserOptions(m_options) | (m_source.IsDecoded() || wide != nullptr ? XML_PARSE_IGNORE_ENC : 0));
    m_context->_private = this;
    m_attributeLimit.Prepare(*m_context);
    InstallContentHandlers(*m_context->sax);
    InstallDtdHandlers(*m_context->sax);

    xmlParserInputBuffer* const buffer =
        Allocated(xmlParserInputBufferCreateIO(&ReadInput, nullptr, this, XML_CHAR_ENCODING_NONE));
    xmlParserInput* const input = Allocated(xmlNewIOInputStream(m_context.get(), buffer, XML_CHAR_ENCODING_NONE));
    inputPush(m_context.get(), input);
    m_mainInput = input;
    if (wide != nullptr) {
        xmlSwitchToEncoding(m_context.get(), xmlFindCharEncodingHandler(wide));
    }
}

/// libxml2 would skip it as the mark of the bytes.
void Parser::RefuseMarkOfText() const {
    std::string_view start = m_firstBlock;
    SkipByteOrderMark(start);
    if (m_source.IsDecoded() && start.size() != m_firstBlock.size()) {
        throw Failure{XML_E_NOT_WELL_FORMED, "The character U+FEFF stands before the root element.", 1};
    }
}

/// Runs one callback. `context` may be one that libxml2 has made for an entity.
template <typename Action>
void Parser::Handle(void* context, Action action) noexcept {
    Parser& parser = ParserOf(context);
    try {
        if (!parser.m_failure) {
            action(parser, *static_cast<xmlParserCtxt*>(context));
            return;
        }
    } catch (...) {
        parser.m_failure = std::current_exception();
        parser.m_failureLine = parser.Line();
    }
    parser.Stop(*static_cast<xmlParserCtxt*>(context));
}

void Parser::InstallContentHandlers(xmlSAXHandler& handlers) {
    handlers.endDocument = nullptr;
    handlers.startElementNs = [](void* context, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri,
                                 int declarationCount, const xmlChar** declarations, int attributeCount,
                                 int defaultedCount, const xmlChar** attributes) {
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            const bool isInMainParser = parser.IsMain(current);
            parser.m_attributeLimit.StartTag(current, declarationCount + attributeCount, isInMainParser);
            if (const std::uint64_t work = parser.m_attributeLimit.UnpaidWork(
                    {local, prefix, uri}, declarationCount, attributeCount, defaultedCount, isInMainParser)) {
                parser.m_budget.Spend(work);
            }
            parser.OnStartTag(current, {local, prefix, uri});
            for (int i = 0; i < declarationCount; ++i) {
                parser.m_builder.AddDeclaration(AsView(declarations[2 * i]), AsView(declarations[2 * i + 1]));
            }
            parser.OnAttributes(attributes, attributeCount, defaultedCount);
        });
    };
    handlers.endElementNs = [](void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
        Handle(context, [](Parser& parser, xmlParserCtxt& current) {
            parser.m_attributeLimit.EndTag(parser.IsMain(current));
            parser.m_builder.EndElement();
            parser.KeepLayoutAhead();
        });
    };
    handlers.characters = handlers.ignorableWhitespace = [](void* context, const xmlChar* text, int length) {
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            parser.m_builder.AddText(Span(text, text + length), IsCharacterReference(*current.input, text, length));
        });
    };
    handlers.cdataBlock = [](void* context, const xmlChar* text, int length) {
        Handle(context, [&](Parser& parser, xmlParserCtxt&) {
            parser.m_builder.AddData(XML_CDATA_SECTION_NODE, Span(text, text + length));
        });
    };
    handlers.comment = [](void* context, const xmlChar* data) {
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            parser.OnMiscellany(current, XML_COMMENT_NODE, data, {});
        });
    };
    handlers.processingInstruction = [](void* context, const xmlChar* target, const xmlChar* data) {
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            parser.OnMiscellany(current, XML_PI_NODE, data, Name({}, AsView(target), {}));
        });
    };
    // Reached for an entity that an unread part of the DTD may declare.
    handlers.reference = [](void* context, const xmlChar* name) {
        Handle(context, [&](Parser& parser, xmlParserCtxt&) { parser.m_builder.AddEntityReference(AsView(name)); });
    };
}

void Parser::InstallDtdHandlers(xmlSAXHandler& handlers) {
    handlers.internalSubset = [](void* context, const xmlChar* name, const xmlChar* publicId, const xmlChar* systemId) {
        Handle(context, [&](Parser& parser, xmlParserCtxt&) {
            if (parser.m_options.prohibitsDtd) {
                throw Failure{XML_E_DTD_PROHIBITED, "The document has a DTD, and DTDs are prohibited."};
            }
            xmlSAX2InternalSubset(context, name, publicId, systemId);
        });
    };
    handlers.resolveEntity = [](void* context, const xmlChar*, const xmlChar* systemId) {
        xmlParserInput* input = nullptr;
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            input = parser.m_entities.OpenExternalSubset(current, systemId);
        });
        return input;
    };
    handlers.attributeDecl = [](void* context, const xmlChar* element, const xmlChar* name, int type, int presence,
                                const xmlChar* value, xmlEnumeration* values) {
        Handle(context, [&](Parser& parser, xmlParserCtxt&) {
            xmlSAX2AttributeDecl(context, element, name, type, presence, value, values);
            parser.m_attributeLimit.Declared(
                element, name,
                value != nullptr && presence != XML_ATTRIBUTE_IMPLIED && presence != XML_ATTRIBUTE_REQUIRED);
        });
    };
    handlers.entityDecl = [](void* context, const xmlChar* name, int type, const xmlChar* publicId,
                             const xmlChar* systemId, xmlChar* content) {
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            if (type == XML_INTERNAL_GENERAL_ENTITY && content != nullptr) {
                AttributeLimit::CheckEntityText(AsView(content));
            }
            xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
            parser.m_entities.NoteDeclared(current, type == XML_EXTERNAL_PARAMETER_ENTITY
                                                        ? xmlGetParameterEntity(current.myDoc, name)
                                                        : xmlGetDocEntity(current.myDoc, name));
        });
    };
    // After a failure the answer is an empty entity: given none, the parser would look the real one up itself.
    handlers.getEntity = [](void* context, const xmlChar* name) {
        xmlEntity* entity = ParserOf(context).m_entities.Nothing(XML_INTERNAL_GENERAL_ENTITY);
        Handle(context,
               [&](Parser& parser, xmlParserCtxt& current) { entity = parser.OnGeneralEntity(current, name); });
        return entity;
    };
    handlers.getParameterEntity = [](void* context, const xmlChar* name) {
        xmlEntity* entity = ParserOf(context).m_entities.Nothing(XML_INTERNAL_PARAMETER_ENTITY);
        Handle(context, [&](Parser& parser, xmlParserCtxt& current) {
            xmlEntity* const declared = xmlSAX2GetParameterEntity(context, name);
            entity = declared != nullptr ? parser.m_entities.ForExpansion(current, declared) : nullptr;
        });
        return entity;
    };
}

int Parser::ReadInput(void* self, char* buffer, int capacity) noexcept {
    std::size_t count = 0;
    Handle(static_cast<Parser*>(self)->m_context.get(), [&](Parser& parser, xmlParserCtxt& current) {
        parser.m_attributeLimit.CheckWhileReading(current);
        count =
            parser.m_firstBlock.empty() ? parser.Read(buffer, capacity) : parser.m_firstBlock.copy(buffer, capacity);
        parser.m_firstBlock.remove_prefix(std::min(count, parser.m_firstBlock.size()));
        parser.m_hasReadAll = count == 0;
    });
    return static_cast<int>(count);
}

std::size_t Parser::Read(char* buffer, std::size_t capacity) {
    const std::size_t count = m_source.Read(buffer, capacity);
    m_budget.Earn(count);
    m_readLength += count;
    if (m_isInProlog) {
        m_prologBytes.append(buffer, count);
    }
    return count;
}

void Parser::OnStartTag(const xmlParserCtxt& context, const ParsedName& name) {
    if (std::exchange(m_isInProlog, false)) {
        NoteEncoding();
        if (!m_encodingName.empty()) {
            m_prologBytes = Converter(m_encodingName).Decode(m_prologBytes);
        }
        CompleteProlog(m_document, m_prologBytes, *Allocated(m_context->myDoc));
        m_prologBytes = std::string();
    }
    m_builder.StartElement(name, Line(), *context.input->cur != '/');
}

void Parser::OnAttributes(const xmlChar** attributes, int count, int defaultedCount) {
    for (int i = 0; i < count; ++i, attributes += FieldCount) {
        m_builder.AddAttribute({attributes[LocalField], attributes[PrefixField], attributes[UriField]},
                               Span(attributes[ValueField], attributes[ValueEndField]), i >= count - defaultedCount);
    }
}

void Parser::OnMiscellany(const xmlParserCtxt& context, xmlElementType type, const xmlChar* data, Name name) {
    if (context.inSubset == 0) {
        m_builder.AddData(type, AsView(data), std::move(name));
        KeepLayoutAhead();
    }
}

xmlEntity* Parser::OnGeneralEntity(xmlParserCtxt& context, const xmlChar* name) {
    xmlEntity* const entity = xmlSAX2GetEntity(&context, name);
    const bool isInAttribute = context.instate == XML_PARSER_ATTRIBUTE_VALUE;
    if (entity == nullptr && isInAttribute) {
        // The parser would drop the reference from the value without a word.
        throw Failure{XML_E_NOT_WELL_FORMED, "The entity \"" + std::string(AsView(name)) + "\" is not declared."};
    }
    // Inside the DTD the parser also asks for each entity that it has just declared.
    if (entity == nullptr || (context.inSubset != 0 && !isInAttribute)) {
        return entity;
    }
    if (entity->etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY && !isInAttribute && !m_options.resolvesExternals) {
        m_builder.AddEntityReference(AsView(name));
    }
    return m_entities.ForExpansion(context, entity);
}

void Parser::OnError(const xmlError& error) {
    if (error.code == XML_ERR_NO_MEMORY) {
        RefuseOverlongInput(error);
        throw std::bad_alloc();
    }
    if (IsPedantry(error) || (error.level == XML_ERR_WARNING && !IsInvalidity(error, m_options))) {
        return;
    }
    std::string reason = ReasonOf(error);
    if (error.file != nullptr) {
        reason += " (in \"" + std::string(error.file) + "\", line " + std::to_string(error.line) + ")";
    }
    if (BreaksWellFormedness(error)) {
        NoteEncoding();
        // The source put a forbidden character in place of bytes that are none, or the end cut a character short,
        // and the parser has reached it: whatever it says of what it found there, those bytes are the cause.
        if (m_mainInput != nullptr) {
            if (const std::optional<Undecodable> undecodable = FirstUndecodable();
                undecodable && HasReached(*undecodable)) {
                reason = ConversionFailure(undecodable->bytes);
            }
        }
        throw Failure{XML_E_NOT_WELL_FORMED, std::move(reason)};
    }
    if (!m_invalidity) {
        m_invalidity = Failure{XML_E_NOT_VALID, std::move(reason), Line()};
    }
}

/// libxml2's input buffer cannot grow past 1 GiB, and it calls that a shortage of memory. It keeps that much where it
/// cannot let go of what it has read, as in white space before the root element. Once half of that has been read, a
/// shortage that its input layer reports may be this limit. It is when memory is not short: at the limit libxml2 has
/// just been given a larger buffer, while a real shortage leaves no room for a block far smaller.
bool MeetsInputLimit(const xmlError& error, std::uint64_t readLength) {
    constexpr std::uint64_t HeldLimit = std::uint64_t{1} << 30;
    constexpr std::size_t SmallerBlock = std::size_t{64} << 20;
    if (error.domain != XML_FROM_IO || readLength <= HeldLimit / 2) {
        return false;
    }
    const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::malloc(SmallerBlock)), &std::free);
    if (block) {
        *static_cast<volatile char*>(block.get()) = 0;  // so that the compiler keeps the allocation
    }
    return block != nullptr;
}

void Parser::RefuseOverlongInput(const xmlError& error) const {
    if (MeetsInputLimit(error, m_readLength)) {
        throw Failure{XML_E_LIMIT_EXCEEDED,
                      "The parser can hold no more than 1 GiB of the text at once, and this text needs more."};
    }
}

/// The parser skips white space behind the root element in silence, so it is taken from the input ahead of it.
void Parser::KeepLayoutAhead() {
    if (m_builder.IsOutsideRoot() && !m_isInProlog) {
        std::string_view ahead = Span(m_mainInput->cur, m_mainInput->end);
        m_builder.AddLayout(WithLineFeeds(TakeBlanks(ahead)));
    }
}

void Parser::NoteEncoding() {
    if (m_mainInput != nullptr && m_mainInput->buf != nullptr && m_mainInput->buf->encoder != nullptr) {
        m_encodingName = m_mainInput->buf->encoder->name;
    }
}

/// xmlStopParser would free the inputs under the parser's feet. But an input that still holds text can keep the parser
/// turning for ever: once it has ended it no longer moves, and would skip the same blank in an entity again and again.
/// So every input is left with nothing more to read.
void Parser::Stop(xmlParserCtxt& context) noexcept {
    for (xmlParserCtxt* const each : {&context, m_context.get()}) {
        each->wellFormed = 0;
        each->disableSAX = 1;
        each->instate = XML_PARSER_EOF;
        for (int i = 0; i < each->inputNr; ++i) {
            EndInput(*each->inputTab[i]);
        }
    }
    // While the external subset is read, the document's own input is not on the stack.
    if (m_mainInput != nullptr) {
        EndInput(*m_mainInput);
    }
}

long Parser::Line() const {
    return m_mainInput != nullptr ? m_mainInput->line : 0;
}

}  // namespace Platform::Xml
