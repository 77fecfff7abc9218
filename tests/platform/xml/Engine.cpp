/*
 * Turns UTF-8 arguments into the BSTRs and VARIANTs that the MSXML interfaces take, and turns what
 * comes back into UTF-8 strings or ComPtrs. A Document creates its COM object and applies its
 * settings in the constructor, so they are in place before Parse or Load reads anything. Those two
 * return the code that Error gets from the engine's current parse error. The free functions work
 * on the nodes and lists of a document, many of them through the Get and GetText templates, which
 * append the out parameter. Failed setup is recorded as a test expectation, while a refused edit
 * comes back as an HRESULT.
 */
#include "tests/platform/xml/Engine.h"

#include "platform/win32/Unicode.h"

namespace Engine {

Bstr Wide(std::string_view utf8) {
    return Bstr(Platform::ToWide(utf8));
}

Variant Text(std::string_view utf8) {
    return Variant::Text(Wide(utf8));
}

std::string Narrow(const Bstr& text) {
    return Platform::ToUtf8(text.View());
}

// ProhibitDTD is the inverse of its flag, and the others follow theirs. Settings of 0 prohibit
// DTDs and resolve nothing, while AllowDtd | Resolve (2 + 4 = 6) turns both round.
Document::Document(unsigned settings, const Cache& cache) {
    EXPECT_EQ(CreateInstance(L"Msxml2.DOMDocument.6.0"), S_OK);
    const auto set = [&](const char* name, bool value) {
        EXPECT_EQ(Get()->setProperty(Wide(name).Get(), Variant::Bool(value)), S_OK);
    };
    set("ProhibitDTD", (settings & AllowDtd) == 0);
    set("ResolveExternals", (settings & Resolve) != 0);
    set("UseInlineSchema", (settings & InlineSchemas) != 0);
    set("PopulateElementDefaultValues", (settings & FillDefaults) != 0);
    Get()->put_preserveWhiteSpace((settings & Preserve) != 0 ? VARIANT_TRUE : VARIANT_FALSE);
    Get()->put_validateOnParse((settings & Validate) != 0 ? VARIANT_TRUE : VARIANT_FALSE);
    if (cache) {
        EXPECT_EQ(Get()->putref_schemas(Variant::Dispatch(cache.Get())), S_OK);
    }
}

HRESULT Document::Parse(std::string_view xml) const {
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    const HRESULT result = Get()->loadXML(Wide(xml).Get(), &isLoaded);
    // loadXML answers S_FALSE, which is a success code, for text that does not parse. The flag and
    // the result must agree, and the actual cause has to be read from the parse error.
    EXPECT_EQ(result, isLoaded == VARIANT_TRUE ? S_OK : S_FALSE);
    return Error().code;
}

HRESULT Document::Load(const std::string& pathOrUrl) const {
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    const HRESULT result = Get()->load(Text(pathOrUrl), &isLoaded);
    EXPECT_EQ(result, isLoaded == VARIANT_TRUE ? S_OK : S_FALSE);
    return Error().code;
}

LoadError Document::Error() const {
    const auto error = Engine::Get<IXMLDOMParseError>(*this, &IXMLDOMDocument::get_parseError);
    LoadError result{S_OK, 0, GetText(error, &IXMLDOMParseError::get_reason),
                     GetText(error, &IXMLDOMParseError::get_srcText), GetText(error, &IXMLDOMParseError::get_url)};
    error->get_errorCode(&result.code);
    error->get_line(&result.line);
    return result;
}

HRESULT Document::Save(const std::string& pathOrUrl) const {
    return Get()->save(Text(pathOrUrl));
}

Node Document::MakeElement(std::string_view name, std::string_view uri) const {
    // The cast makes the template deduce a plain VARIANT, the type that createNode takes by value.
    // An integer variant owns no memory, so copying its bits is enough.
    return Engine::Get(*this, &IXMLDOMDocument::createNode, VARIANT(Variant::Int(NODE_ELEMENT)), Wide(name).Get(),
                       Wide(uri).Get());
}

Node Document::MakeAttribute(std::string_view name, std::string_view uri, std::string_view value) const {
    Node attribute = Engine::Get(*this, &IXMLDOMDocument::createNode, VARIANT(Variant::Int(NODE_ATTRIBUTE)),
                                 Wide(name).Get(), Wide(uri).Get());
    // An attribute whose value is refused is dropped, so the caller gets an empty Node and not an
    // attribute without its value.
    return attribute && SUCCEEDED(attribute->put_nodeValue(Text(value))) ? attribute : Node();
}

Node Document::MakeText(std::string_view data) const {
    return AsNode(Engine::Get<IXMLDOMText>(*this, &IXMLDOMDocument::createTextNode, Wide(data).Get()));
}

Node Document::MakeInstruction(std::string_view target, std::string_view data) const {
    return AsNode(Engine::Get<IXMLDOMProcessingInstruction>(*this, &IXMLDOMDocument::createProcessingInstruction,
                                                            Wide(target).Get(), Wide(data).Get()));
}

Document Parsed(std::string_view xml, unsigned settings) {
    Document document(settings);
    EXPECT_EQ(document.Parse(xml), S_OK) << document.Error().reason << "\n" << xml.substr(0, 2000);
    return document;
}

std::string XmlOf(const Node& node) {
    return node ? GetText(node, &IXMLDOMNode::get_xml) : "nothing";
}

std::string TextOf(const Node& node) {
    return node ? GetText(node, &IXMLDOMNode::get_text) : "nothing";
}

std::string NameOf(const Node& node) {
    return node ? GetText(node, &IXMLDOMNode::get_nodeName) : "nothing";
}

std::string ValueOf(const Node& node) {
    Variant value;
    // The node is dereferenced unchecked, unlike in the three functions above, so it must not be
    // null. S_FALSE, which MSXML gives for a node that has no value, passes.
    EXPECT_FALSE(FAILED(node->get_nodeValue(value.Receive())));
    return Platform::ToUtf8(value.View());
}

Node Select(const Node& from, std::string_view expression) {
    return Get(from, &IXMLDOMNode::selectSingleNode, Wide(expression).Get());
}

List Children(const Node& parent) {
    return Get<IXMLDOMNodeList>(parent, &IXMLDOMNode::get_childNodes);
}

std::string Listed(const List& list) {
    LONG length = 0;
    if (!list || FAILED(list->get_length(&length))) {
        return "failed";
    }
    std::string joined;
    for (LONG i = 0; i < length; ++i) {
        // The bar goes before each member but the first, so two members give "<a/>|<b/>". An empty
        // list gives an empty string, which differs from "failed".
        joined += (i > 0 ? "|" : "") + XmlOf(Get(list, &IXMLDOMNodeList::get_item, i));
    }
    return joined;
}

std::string SelectAll(const Node& from, std::string_view expression) {
    // Get drops the HRESULT, so an expression that the engine refuses shows only as a null list,
    // which Listed reports as "failed".
    return Listed(Get<IXMLDOMNodeList>(from, &IXMLDOMNode::selectNodes, Wide(expression).Get()));
}

HRESULT Insert(const Node& parent, const Node& child, const Node& before) {
    Node result;
    return before ? parent->insertBefore(child.Get(), Variant::Dispatch(before.Get()), result.Receive())
                  : parent->appendChild(child.Get(), result.Receive());
}

HRESULT Replace(const Node& parent, const Node& child, const Node& old) {
    // The temporary Node receives the replaced node and lives until the end of the statement, so
    // that reference is let go after the call.
    return parent->replaceChild(child.Get(), old.Get(), Node().Receive());
}

HRESULT Remove(const Node& parent, const Node& child) {
    return parent->removeChild(child.Get(), Node().Receive());
}

HRESULT SetAttribute(const Node& element, std::string_view name, std::string_view value) {
    // The converted pointer is used at once, so the node must be an element.
    return element.As<IXMLDOMElement>()->setAttribute(Wide(name).Get(), Text(value));
}

HRESULT AttachAttribute(const Node& element, const Node& attribute) {
    return Get<IXMLDOMNamedNodeMap>(element, &IXMLDOMNode::get_attributes)
        ->setNamedItem(attribute.Get(), Node().Receive());
}

Cache MakeCache() {
    Cache cache;
    EXPECT_EQ(cache.CreateInstance(L"Msxml2.XMLSchemaCache.6.0"), S_OK);
    return cache;
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    while (times-- > 0) {
        result += text;
    }
    return result;
}

}  // namespace Engine
