// The document interfaces of the XML engine: all that the layers above see of it, with MsxmlSchema.h.
//
// "Nothing found" is S_FALSE with a null result. A call that fails changes nothing. Interfaces inherit IXMLDOMNode
// virtually, so that one class can implement its methods for every kind of node.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/com/Variant.h"

namespace Platform {

constexpr IID MakeXmlIid(DWORD number) {
    return MakeIid(1, number);
}

}  // namespace Platform

enum DOMNodeType : int {
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_ENTITY_REFERENCE = 5,
    NODE_ENTITY = 6,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
    NODE_DOCUMENT_TYPE = 10,
    NODE_DOCUMENT_FRAGMENT = 11,
    NODE_NOTATION = 12,
};

struct IXMLDOMDocument;
struct IXMLDOMNamedNodeMap;
struct IXMLDOMNodeList;

struct IXMLDOMNode : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(1);

    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    virtual HRESULT get_nodeName(BSTR* name) = 0;
    virtual HRESULT get_baseName(BSTR* name) = 0;
    virtual HRESULT get_prefix(BSTR* prefix) = 0;
    virtual HRESULT get_namespaceURI(BSTR* uri) = 0;
    virtual HRESULT get_nodeValue(VARIANT* value) = 0;
    virtual HRESULT put_nodeValue(VARIANT value) = 0;
    virtual HRESULT get_text(BSTR* text) = 0;
    virtual HRESULT put_text(BSTR text) = 0;
    virtual HRESULT get_xml(BSTR* xml) = 0;
    virtual HRESULT get_specified(VARIANT_BOOL* isSpecified) = 0;

    virtual HRESULT get_parentNode(IXMLDOMNode** parent) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_lastChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_previousSibling(IXMLDOMNode** sibling) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    virtual HRESULT get_ownerDocument(IXMLDOMDocument** document) = 0;
    virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
    virtual HRESULT hasChildNodes(VARIANT_BOOL* hasChildren) = 0;

    virtual HRESULT insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** inserted) = 0;
    virtual HRESULT replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced) = 0;
    virtual HRESULT removeChild(IXMLDOMNode* oldChild, IXMLDOMNode** removed) = 0;
    virtual HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended) = 0;
    virtual HRESULT cloneNode(VARIANT_BOOL deep, IXMLDOMNode** clone) = 0;

    virtual HRESULT selectNodes(BSTR expression, IXMLDOMNodeList** nodes) = 0;
    virtual HRESULT selectSingleNode(BSTR expression, IXMLDOMNode** node) = 0;
};

struct IXMLDOMNodeList : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(2);

    virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
};

struct IXMLDOMNamedNodeMap : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(3);

    virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
    virtual HRESULT getNamedItem(BSTR name, IXMLDOMNode** node) = 0;
    virtual HRESULT setNamedItem(IXMLDOMNode* node, IXMLDOMNode** added) = 0;
    virtual HRESULT removeNamedItem(BSTR name, IXMLDOMNode** removed) = 0;
    virtual HRESULT getQualifiedItem(BSTR baseName, BSTR namespaceUri, IXMLDOMNode** node) = 0;
    virtual HRESULT removeQualifiedItem(BSTR baseName, BSTR namespaceUri, IXMLDOMNode** removed) = 0;
};

struct IXMLDOMAttribute : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(4);

    virtual HRESULT get_name(BSTR* name) = 0;
    virtual HRESULT get_value(VARIANT* value) = 0;
    virtual HRESULT put_value(VARIANT value) = 0;
};

struct IXMLDOMElement : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(5);

    virtual HRESULT get_tagName(BSTR* name) = 0;
    virtual HRESULT getAttribute(BSTR name, VARIANT* value) = 0;
    virtual HRESULT setAttribute(BSTR name, VARIANT value) = 0;
    virtual HRESULT removeAttribute(BSTR name) = 0;
    virtual HRESULT getAttributeNode(BSTR name, IXMLDOMAttribute** attribute) = 0;
    virtual HRESULT setAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** replaced) = 0;
    virtual HRESULT removeAttributeNode(IXMLDOMAttribute* attribute, IXMLDOMAttribute** removed) = 0;
    virtual HRESULT getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) = 0;
};

/// Offsets, counts and the length are in UTF-16 units.
struct IXMLDOMCharacterData : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(6);

    virtual HRESULT get_data(BSTR* data) = 0;
    virtual HRESULT put_data(BSTR data) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
    virtual HRESULT substringData(LONG offset, LONG count, BSTR* data) = 0;
    virtual HRESULT appendData(BSTR data) = 0;
    virtual HRESULT insertData(LONG offset, BSTR data) = 0;
    virtual HRESULT deleteData(LONG offset, LONG count) = 0;
    virtual HRESULT replaceData(LONG offset, LONG count, BSTR data) = 0;
};

struct IXMLDOMText : IXMLDOMCharacterData {
    static constexpr IID iid = Platform::MakeXmlIid(7);

    virtual HRESULT splitText(LONG offset, IXMLDOMText** rest) = 0;
};

struct IXMLDOMCDATASection : IXMLDOMText {
    static constexpr IID iid = Platform::MakeXmlIid(8);
};

struct IXMLDOMComment : IXMLDOMCharacterData {
    static constexpr IID iid = Platform::MakeXmlIid(9);
};

struct IXMLDOMProcessingInstruction : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(10);

    virtual HRESULT get_target(BSTR* target) = 0;
    virtual HRESULT get_data(BSTR* data) = 0;
    virtual HRESULT put_data(BSTR data) = 0;
};

struct IXMLDOMEntity : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(11);

    virtual HRESULT get_publicId(VARIANT* id) = 0;
    virtual HRESULT get_systemId(VARIANT* id) = 0;
    virtual HRESULT get_notationName(BSTR* name) = 0;
};

struct IXMLDOMNotation : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(12);

    virtual HRESULT get_publicId(VARIANT* id) = 0;
    virtual HRESULT get_systemId(VARIANT* id) = 0;
};

struct IXMLDOMDocumentType : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(13);

    virtual HRESULT get_name(BSTR* name) = 0;
    virtual HRESULT get_entities(IXMLDOMNamedNodeMap** entities) = 0;
    virtual HRESULT get_notations(IXMLDOMNamedNodeMap** notations) = 0;
};

struct IXMLDOMEntityReference : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(14);
};

struct IXMLDOMDocumentFragment : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(15);
};

struct IXMLDOMImplementation : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(16);

    virtual HRESULT hasFeature(BSTR feature, BSTR version, VARIANT_BOOL* hasIt) = 0;
};

/// Why the latest load failed; the code is 0 when it did not. An empty text comes back as a null BSTR.
struct IXMLDOMParseError : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(17);

    virtual HRESULT get_errorCode(LONG* code) = 0;
    virtual HRESULT get_url(BSTR* url) = 0;
    virtual HRESULT get_line(LONG* line) = 0;
    virtual HRESULT get_srcText(BSTR* text) = 0;
    virtual HRESULT get_reason(BSTR* reason) = 0;
};

struct IXMLDOMDocument : virtual IXMLDOMNode {
    static constexpr IID iid = Platform::MakeXmlIid(18);

    virtual HRESULT get_doctype(IXMLDOMDocumentType** doctype) = 0;
    virtual HRESULT get_implementation(IXMLDOMImplementation** implementation) = 0;
    virtual HRESULT get_documentElement(IXMLDOMElement** root) = 0;
    virtual HRESULT getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) = 0;
    virtual HRESULT nodeFromID(BSTR id, IXMLDOMNode** element) = 0;

    /// `type` is NODE_ELEMENT or NODE_ATTRIBUTE.
    virtual HRESULT createNode(VARIANT type, BSTR name, BSTR namespaceUri, IXMLDOMNode** node) = 0;
    virtual HRESULT createDocumentFragment(IXMLDOMDocumentFragment** fragment) = 0;
    virtual HRESULT createTextNode(BSTR data, IXMLDOMText** text) = 0;
    virtual HRESULT createComment(BSTR data, IXMLDOMComment** comment) = 0;
    virtual HRESULT createCDATASection(BSTR data, IXMLDOMCDATASection** section) = 0;
    virtual HRESULT createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** instruction) = 0;
    virtual HRESULT createAttribute(BSTR name, IXMLDOMAttribute** attribute) = 0;
    virtual HRESULT createEntityReference(BSTR name, IXMLDOMEntityReference** reference) = 0;

    /// A source that cannot be read or accepted gives S_FALSE and VARIANT_FALSE, and get_parseError says why.
    virtual HRESULT load(VARIANT pathOrUrl, VARIANT_BOOL* isSuccessful) = 0;
    virtual HRESULT loadXML(BSTR text, VARIANT_BOOL* isSuccessful) = 0;
    virtual HRESULT get_parseError(IXMLDOMParseError** error) = 0;
    virtual HRESULT save(VARIANT pathOrUrl) = 0;

    /// Replaces the content of the document in `output` by the result of the stylesheet.
    virtual HRESULT transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT output) = 0;

    /// A load always ends before it returns, whatever this flag says.
    virtual HRESULT put_async(VARIANT_BOOL isAsync) = 0;
    virtual HRESULT put_preserveWhiteSpace(VARIANT_BOOL preserves) = 0;
    virtual HRESULT put_resolveExternals(VARIANT_BOOL resolves) = 0;
    virtual HRESULT put_validateOnParse(VARIANT_BOOL validates) = 0;
};

/// Made from the ProgID "Msxml2.DOMDocument.6.0".
struct IXMLDOMDocument2 : IXMLDOMDocument {
    static constexpr IID iid = Platform::MakeXmlIid(19);

    virtual HRESULT setProperty(BSTR name, VARIANT value) = 0;

    /// Attaches a schema cache; an empty value detaches it.
    virtual HRESULT putref_schemas(VARIANT cache) = 0;
};

/// What a caller knows of the bytes that it decoded into a text.
struct DecodedBytes {
    /// What followed the last whole character: the first bytes of one that never came. The text is refused at its end.
    std::string_view cutShort;
    /// Whether half a surrogate pair in the text was written with the high byte first.
    bool isBigEndian = false;
};

/// What the engine's documents add: they read UTF-8 where it lies, where loadXML needs a wide copy of the whole text.
/// The bytes are taken as UTF-8 whatever they declare, and have no byte-order mark: U+FEFF is a character there, as in
/// the text of loadXML.
struct IXMLDOMUtf8Document : IXMLDOMDocument2 {
    static constexpr IID iid = Platform::MakeXmlIid(20);

    /// As loadXML. The bytes must stay until the call returns.
    virtual HRESULT loadUtf8(const char* bytes, std::size_t length, VARIANT_BOOL* isSuccessful) = 0;

    /// As loadXML with `text`, or loadUtf8 with `utf8` when `text` is null, for a text that the caller decoded from
    /// bytes: what is wrong with those is named as the engine names it in a file.
    virtual HRESULT loadDecoded(BSTR text, std::string_view utf8, const DecodedBytes& bytes,
                                VARIANT_BOOL* isSuccessful) = 0;
};
