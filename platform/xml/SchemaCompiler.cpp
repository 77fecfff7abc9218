#include "platform/xml/SchemaCompiler.h"

#include <libxml/parserInternals.h>
#include <libxml/xmlschemastypes.h>

#include "platform/xml/BorrowedHook.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {
namespace {

thread_local const SchemaTexts* textsBeingCompiled = nullptr;

/// The compiler reads every document through the process-wide entity loader, and offers no other way in.
struct EntityLoader {
    using Function = xmlExternalEntityLoader;

    static Function Get() { return xmlGetExternalEntityLoader(); }
    static void Set(Function loader) { xmlSetExternalEntityLoader(loader); }

    static xmlParserInput* Ours(const char* address, const char* publicId, xmlParserCtxt* parser) {
        if (!BorrowedHook<EntityLoader>::IsBorrowedByThisThread()) {
            return BorrowedHook<EntityLoader>::Hosts()(address, publicId, parser);
        }
        const auto text = textsBeingCompiled->find(AsView(AsXml(address)));
        if (text == textsBeingCompiled->end()) {
            return nullptr;
        }
        // The engine has read the text already, within its own limits.
        parser->options |= XML_PARSE_HUGE;
        return xmlNewStringInputStream(parser, AsXml(text->second.c_str()));
    }
};

}  // namespace

CompiledSchema CompileSchema(const std::string& address, const SchemaTexts& texts) {
    std::string reason;
    const Isolation isolation([&](const xmlError& error) {
        if (reason.empty() && error.code != XML_WAR_NS_URI) {
            reason = ReasonOf(error);
        }
    });
    // libxml2 would do this by itself, but not safely if two threads come first at once.
    [[maybe_unused]] static const bool hasBuiltInTypes = (xmlSchemaInitTypes(), true);
    const Override<const SchemaTexts*> current(textsBeingCompiled, &texts);
    const BorrowedHook<EntityLoader> loader;

    const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> compiler(
        Allocated(xmlSchemaNewParserCtxt(address.c_str())));
    CompiledSchema schema(xmlSchemaParse(compiler.get()));
    if (!schema) {
        throw Failure{XML_E_NOT_VALID, "The schema is broken: " + reason};
    }
    return schema;
}

}  // namespace Platform::Xml
