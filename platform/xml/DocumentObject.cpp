/*
 * Implements the document's interface: making nodes, loading, saving, transforming and settings.
 * Most calls run under Locked, which also turns what the body throws or returns into the HRESULT.
 * Loads choose a source and go through Load, which keeps a read failure for get_parseError, and
 * through CurrentOptions, which gathers the settings at that moment. Settings therefore act on the
 * next load and not on what has been read.
 */
#include "platform/xml/DocumentObject.h"

#include "platform/win32/Unicode.h"
#include "platform/xml/AttributeList.h"
#include "platform/xml/Clone.h"
#include "platform/xml/Doctype.h"
#include "platform/xml/Implementation.h"
#include "platform/xml/NodeLists.h"
#include "platform/xml/ParseError.h"
#include "platform/xml/Transform.h"
#include "platform/xml/TreeRules.h"
#include "platform/xml/Writer.h"

namespace Platform::Xml {
namespace {

// Holds the lock of that node's document only while its text is made. The lock is released on
// return, so a caller can go on to another document without holding two.
std::string DataBehind(IUnknown* node) {
    const ComPtr<Handle> handle = Handle::Behind(node);
    const auto taken = handle->GetLock().Take();
    return DataOf(handle->GetNode());
}

}  // namespace

HRESULT DocumentObject::cloneNode(VARIANT_BOOL deep, IXMLDOMNode** clone) {
    return Locked([&] {
        NodePtr made = MakeDocument();
        Document& copy = DocumentOf(made.get());
        // These settings belong to the Document and are copied for a shallow clone too, which is
        // otherwise an empty document.
        copy.preservesSpace = GetDocument().preservesSpace;
        copy.mayBeDeep = GetDocument().mayBeDeep;
        copy.location = GetDocument().location;
        copy.selector.SetNamespacesAsIn(GetDocument().selector);
        if (deep != VARIANT_FALSE) {
            CloneChildren(GetNode(), copy.AsNode());
            // The ID declarations are not nodes, so CloneChildren does not bring them along.
            // Without this, nodeFromID would not know the copy's ID attributes.
            copy.idIndex.DeclareAsIn(GetDocument().idIndex);
        }
        // The caller's reference keeps the copy alive from here on, so it can still be used after
        // the pointer has been moved.
        HandOut(std::move(made), clone);
        // The reading options and the schema cache live in the object and not in the Document, so
        // they can be set only once the copy has its object. Both documents then share one cache.
        // The last parse error is not taken over.
        auto& object = static_cast<DocumentObject&>(*Of(copy.AsNode()));
        object.m_options = m_options;
        object.m_schemaCache = m_schemaCache;
    });
}

HRESULT DocumentObject::get_doctype(IXMLDOMDocumentType** doctype) {
    // Without a doctype FindChild gives null, and what HandOut answers to that is returned as the
    // HRESULT.
    return Locked([&] { return HandOut(FindChild(GetNode(), XML_DOCUMENT_TYPE_NODE), doctype); });
}

HRESULT DocumentObject::get_implementation(IXMLDOMImplementation** implementation) {
    // No part of the tree is touched, so Answer is used and not Locked.
    return Answer([&] { *implementation = new Implementation; });
}

HRESULT DocumentObject::get_documentElement(IXMLDOMElement** root) {
    return Locked([&] { return HandOut(GetDocument().Root(), root); });
}

HRESULT DocumentObject::getElementsByTagName(BSTR name, IXMLDOMNodeList** elements) {
    return Locked([&] { *elements = MakeTagNameList(GetNode(), AsView(name)); });
}

HRESULT DocumentObject::nodeFromID(BSTR id, IXMLDOMNode** element) {
    return Locked([&] { return HandOut(GetDocument().idIndex.Find(ToUtf8(AsView(id))), element); });
}

// The kind is checked before the names are converted. The names go through the document's
// RecentNames, one for elements and one for attributes, as the two are resolved by different
// rules. The node belongs to this document but is not linked into its tree.
HRESULT DocumentObject::createNode(VARIANT type, BSTR name, BSTR namespaceUri, IXMLDOMNode** node) {
    return Locked([&] {
        const int kind = NumberIn(type);
        Require(kind == NODE_ELEMENT || kind == NODE_ATTRIBUTE, "only elements and attributes are made this way");
        const std::string qualified = ToXmlText(AsView(name));
        const std::string uri = ToXmlText(AsView(namespaceUri));
        HandOut(kind == NODE_ELEMENT
                    ? MakeNode(GetDocument(), XML_ELEMENT_NODE, GetDocument().elementNames.Get(qualified, uri))
                    : MakeAttribute(GetDocument(), GetDocument().attributeNames.Get(qualified, uri), {}),
                node);
    });
}

HRESULT DocumentObject::createDocumentFragment(IXMLDOMDocumentFragment** fragment) {
    return Locked([&] { HandOut(MakeNode(GetDocument(), XML_DOCUMENT_FRAG_NODE), fragment); });
}

HRESULT DocumentObject::createTextNode(BSTR data, IXMLDOMText** text) {
    return Locked([&] { HandOut(MakeData(XML_TEXT_NODE, data), text); });
}

HRESULT DocumentObject::createComment(BSTR data, IXMLDOMComment** comment) {
    return Locked([&] { HandOut(MakeData(XML_COMMENT_NODE, data), comment); });
}

HRESULT DocumentObject::createCDATASection(BSTR data, IXMLDOMCDATASection** section) {
    return Locked([&] { HandOut(MakeData(XML_CDATA_SECTION_NODE, data), section); });
}

HRESULT DocumentObject::createProcessingInstruction(BSTR target, BSTR data,
                                                    IXMLDOMProcessingInstruction** instruction) {
    return Locked([&] {
        const std::string name = ToXmlText(AsView(target));
        // Exactly "xml" makes an XML declaration, "XML" or "Xml" is refused, and "xml-stylesheet"
        // is an ordinary instruction.
        const bool isDeclaration = name == "xml";
        Require(isDeclaration || !IsOneOfIgnoringCase(name, {"xml"}), "that target is reserved");
        HandOut(MakeData(isDeclaration ? XmlDeclarationType : XML_PI_NODE, data, Name::WithoutColon(name)),
                instruction);
    });
}

HRESULT DocumentObject::createAttribute(BSTR name, IXMLDOMAttribute** attribute) {
    return Locked([&] {
        // The namespace is passed as empty; createNode is the way to give one.
        HandOut(MakeAttribute(GetDocument(), GetDocument().attributeNames.Get(ToXmlText(AsView(name)), {}), {}),
                attribute);
    });
}

HRESULT DocumentObject::createEntityReference(BSTR name, IXMLDOMEntityReference** reference) {
    return Locked(
        [&] { HandOut(MakeEntityReference(GetDocument(), Name::WithoutColon(ToXmlText(AsView(name)))), reference); });
}

// Sets the flag to false first, so it is defined even when an exception of another type leaves
// this method for Locked. The caller must hold the lock already.
template <typename Read>
HRESULT DocumentObject::Load(std::wstring_view url, VARIANT_BOOL* isSuccessful, Read read) {
    *isSuccessful = VARIANT_FALSE;
    // The previous failure is cleared before reading, so after a success get_parseError has
    // nothing old to report.
    m_parseError = {};
    m_parseErrorUrl.clear();
    try {
        read();
        *isSuccessful = VARIANT_TRUE;
        return S_OK;
    } catch (const ReadFailure& failure) {
        // This handler must stay ahead of the one for Failure, which would keep less: it fills the
        // rest of the ReadFailure with defaults.
        m_parseError = failure;
    } catch (const Failure& failure) {
        m_parseError = {failure, {}};
    }
    m_parseErrorUrl = url;
    // S_FALSE passes the SUCCEEDED macro, so a caller has to look at the flag or compare with S_OK
    // to notice a failed load.
    return S_FALSE;
}

HRESULT DocumentObject::load(VARIANT pathOrUrl, VARIANT_BOOL* isSuccessful) {
    return Locked([&] {
        const std::wstring_view name = TextIn(pathOrUrl);
        // The location is opened inside the callback, so a Failure from opening is kept as a parse
        // error with its URL. TextIn runs outside, and a bad argument is reported by the HRESULT
        // instead.
        return Load(name, isSuccessful,
                    [&] { ReadInto(GetDocument(), *Open(Location::Named(name), NamedBy::Host), CurrentOptions()); });
    });
}

HRESULT DocumentObject::loadXML(BSTR text, VARIANT_BOOL* isSuccessful) {
    return Locked([&] {
        TextSource source(AsView(text));
        // Text has no address, so the URL of a parse error stays empty.
        return Load({}, isSuccessful, [&] { ReadInto(GetDocument(), source, CurrentOptions()); });
    });
}

HRESULT DocumentObject::loadUtf8(const char* bytes, std::size_t length, VARIANT_BOOL* isSuccessful) {
    return Locked([&] {
        // The source is given a view of the caller's bytes, which must stay valid until the call
        // returns.
        TextBytesSource source({bytes, length});
        return Load({}, isSuccessful, [&] { ReadInto(GetDocument(), source, CurrentOptions()); });
    });
}

HRESULT DocumentObject::loadDecoded(BSTR text, std::string_view utf8, const DecodedBytes& bytes,
                                    VARIANT_BOOL* isSuccessful) {
    return Locked([&] {
        TextSource wideSource(AsView(text), bytes.cutShort, bytes.isBigEndian);
        TextBytesSource utf8Source(utf8, bytes.cutShort);
        // A null text selects the UTF-8 bytes; an empty but non-null one still counts as text.
        // Both sources are constructed, but only the chosen one is read. The cast gives both
        // branches the common type Source.
        Source& source = text != nullptr ? static_cast<Source&>(wideSource) : utf8Source;
        return Load({}, isSuccessful, [&] { ReadInto(GetDocument(), source, CurrentOptions()); });
    });
}

HRESULT DocumentObject::get_parseError(IXMLDOMParseError** error) {
    return Locked([&] { *error = new ParseError(m_parseError, m_parseErrorUrl); });
}

HRESULT DocumentObject::save(VARIANT pathOrUrl) {
    // A failure to save goes to the HRESULT only and leaves the stored parse error as it was.
    return Locked([&] { Save(GetDocument(), Location::Named(TextIn(pathOrUrl))); });
}

// The three documents are locked one after the other, and so need not share a lock.
HRESULT DocumentObject::transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT output) {
    return Answer([&] {
        // A variant of any type but VT_DISPATCH counts as a null output, since pdispVal is valid
        // for that type alone.
        const ComPtr<Handle> target = Behind(output.vt == VT_DISPATCH ? output.pdispVal : nullptr);
        Require(target->GetNode()->type == XML_DOCUMENT_NODE, "the output is not a document");
        // Both inputs are turned into text before the output is locked and replaced, so the output
        // may be the same document as either input.
        const std::string result = Transform(DataBehind(this), DataBehind(stylesheet));

        const auto taken = target->GetLock().Take();
        Document& document = DocumentOf(target->GetNode());
        // The output is read with fresh options and not with those set on its object; only its
        // treatment of white space is kept. A failure is reported to this caller and does not
        // reach the output's get_parseError.
        ReadOptions options;
        options.preservesSpace = document.preservesSpace;
        // A result that carries a document type must be readable here, whatever the output's own
        // setting.
        options.prohibitsDtd = false;
        MemorySource source(result);
        ReadInto(document, source, options);
    });
}

// Accepted and ignored: the load methods here finish reading before they return.
HRESULT DocumentObject::put_async(VARIANT_BOOL /*isAsync*/) {
    return Answer([] {});
}

HRESULT DocumentObject::put_preserveWhiteSpace(VARIANT_BOOL preserves) {
    // Kept in the Document and not in m_options, so that it is found from the tree alone, as
    // transformNodeToObject does for its output.
    return Locked([&] { GetDocument().preservesSpace = preserves != VARIANT_FALSE; });
}

HRESULT DocumentObject::put_resolveExternals(VARIANT_BOOL resolves) {
    return Locked([&] { m_options.resolvesExternals = resolves != VARIANT_FALSE; });
}

HRESULT DocumentObject::put_validateOnParse(VARIANT_BOOL validates) {
    return Locked([&] { m_options.validates = validates != VARIANT_FALSE; });
}

HRESULT DocumentObject::setProperty(BSTR name, VARIANT value) {
    // There is one parser, and it reports the first error only: two of the flags have nothing to change.
    static constexpr std::pair<std::wstring_view, bool ReadOptions::*> Flags[] = {
        {L"ProhibitDTD", &ReadOptions::prohibitsDtd},
        {L"ResolveExternals", &ReadOptions::resolvesExternals},
        {L"UseInlineSchema", &ReadOptions::usesInlineSchemas},
        {L"PopulateElementDefaultValues", &ReadOptions::fillsElementDefaults},
        {L"NewParser", nullptr},
        {L"MultipleErrorMessages", nullptr},
    };
    return Locked([&] {
        const std::wstring_view property = AsView(name);
        // Property names are compared exactly, including case.
        if (property == L"SelectionLanguage") {
            Require(TextIn(value) == L"XPath", "XPath is the only selection language");
        } else if (property == L"SelectionNamespaces") {
            GetDocument().selector.SetNamespaces(ToXmlText(TextIn(value)));
        } else {
            const auto* const flag = std::find_if(std::begin(Flags), std::end(Flags),
                                                  [&](const auto& each) { return each.first == property; });
            Require(flag != std::end(Flags), "there is no such property");
            // For a null member the value is not even looked at. Otherwise any number but 0 sets
            // the flag.
            if (flag->second != nullptr) {
                m_options.*flag->second = NumberIn(value) != 0;
            }
        }
    });
}

HRESULT DocumentObject::putref_schemas(VARIANT cache) {
    return Locked([&] {
        ComPtr<SchemaCache> attached;
        // The type is tested before pdispVal is read, and Query fills attached as part of the
        // condition. VT_EMPTY leaves it null, which detaches the current cache. On a failure the
        // current cache stays.
        Require(cache.vt == VT_EMPTY ||
                    (cache.vt == VT_DISPATCH && SUCCEEDED(ComPtr<IDispatch>(cache.pdispVal).Query(attached))),
                "that is not a schema cache");
        m_schemaCache = std::move(attached);
    });
}

// The data is checked for its type before a node is made, so refused data leaves nothing behind.
NodePtr DocumentObject::MakeData(xmlElementType type, BSTR data, Name name) const {
    const std::string text = ToXmlText(AsView(data));
    RequireWritableData(type, text);
    return MakeDataNode(GetDocument(), type, text, std::move(name));
}

ReadOptions DocumentObject::CurrentOptions() const {
    ReadOptions options = m_options;
    options.preservesSpace = GetDocument().preservesSpace;
    // The schemas are asked for at each load, so the cache attached at that time counts. Without
    // one the pointer is null.
    options.schemas = m_schemaCache ? m_schemaCache->Schemas() : nullptr;
    return options;
}

}  // namespace Platform::Xml
