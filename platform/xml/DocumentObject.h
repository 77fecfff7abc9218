/*
 * Declares the object behind a document, which answers to three document interfaces. It holds what
 * reading needs between calls: options, an attached schema cache and the last failure. What
 * belongs to the tree stays in Document and is reached through GetDocument. Each load combines
 * both through CurrentOptions and leaves its outcome in the two parse error fields.
 */
#pragma once

#include "platform/xml/NodeObject.h"
#include "platform/xml/Reader.h"
#include "platform/xml/SchemaCache.h"

namespace Platform::Xml {

/// A document's handle lives exactly as long as the document, so the settings for reading can live here.
class DocumentObject final : public NodeOfKind<IXMLDOMUtf8Document, IXMLDOMDocument2, IXMLDOMDocument> {
public:
    using NodeOfKind::NodeOfKind;

    // A document needs its own version, because Clone handles every node but a document.
    HRESULT cloneNode(VARIANT_BOOL deep, IXMLDOMNode** clone) override;

    HRESULT get_doctype(IXMLDOMDocumentType** doctype) override;
    HRESULT get_implementation(IXMLDOMImplementation** implementation) override;
    HRESULT get_documentElement(IXMLDOMElement** root) override;
    HRESULT getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) override;
    HRESULT nodeFromID(BSTR id, IXMLDOMNode** element) override;

    // Makes elements and attributes only; other kinds have their own methods below.
    HRESULT createNode(VARIANT type, BSTR name, BSTR namespaceUri, IXMLDOMNode** node) override;
    HRESULT createDocumentFragment(IXMLDOMDocumentFragment** fragment) override;
    HRESULT createTextNode(BSTR data, IXMLDOMText** text) override;
    HRESULT createComment(BSTR data, IXMLDOMComment** comment) override;
    HRESULT createCDATASection(BSTR data, IXMLDOMCDATASection** section) override;
    HRESULT createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** instruction) override;
    HRESULT createAttribute(BSTR name, IXMLDOMAttribute** attribute) override;
    HRESULT createEntityReference(BSTR name, IXMLDOMEntityReference** reference) override;

    // The four loads replace the content of this same document. A failed read gives S_FALSE and a
    // false flag, with the details in get_parseError.
    HRESULT load(VARIANT pathOrUrl, VARIANT_BOOL* isSuccessful) override;
    HRESULT loadXML(BSTR text, VARIANT_BOOL* isSuccessful) override;
    HRESULT loadUtf8(const char* bytes, std::size_t length, VARIANT_BOOL* isSuccessful) override;
    // Reads the text unless it is null, and the UTF-8 otherwise.
    HRESULT loadDecoded(BSTR text, std::string_view utf8, const DecodedBytes& bytes,
                        VARIANT_BOOL* isSuccessful) override;
    HRESULT get_parseError(IXMLDOMParseError** error) override;
    HRESULT save(VARIANT pathOrUrl) override;
    HRESULT transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT output) override;

    HRESULT put_async(VARIANT_BOOL isAsync) override;
    HRESULT put_preserveWhiteSpace(VARIANT_BOOL preserves) override;
    HRESULT put_resolveExternals(VARIANT_BOOL resolves) override;
    HRESULT put_validateOnParse(VARIANT_BOOL validates) override;
    HRESULT setProperty(BSTR name, VARIANT value) override;
    HRESULT putref_schemas(VARIANT cache) override;

private:
    // A document node's doc points to itself, so this works on the object's own node.
    Document& GetDocument() const { return DocumentOf(GetNode()); }
    NodePtr MakeData(xmlElementType type, BSTR data, Name name = {}) const;
    ReadOptions CurrentOptions() const;

    /// Runs a load, and keeps its failure for get_parseError.
    template <typename Read>
    HRESULT Load(std::wstring_view url, VARIANT_BOOL* isSuccessful, Read read);

    // Its preservesSpace and schemas are overwritten by CurrentOptions, so setting them here has
    // no effect.
    ReadOptions m_options;
    // Null when no cache is attached.
    ComPtr<SchemaCache> m_schemaCache;
    // Reset at the start of each load, so it describes the latest one only.
    ReadFailure m_parseError;
    // Filled only when a load by name fails; empty after a success and for loads from memory.
    std::wstring m_parseErrorUrl;
};

}  // namespace Platform::Xml
