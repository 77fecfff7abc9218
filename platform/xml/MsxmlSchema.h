// The schema cache of the XML engine, and the object model of the schemas in it.
#pragma once

#include "platform/xml/Msxml.h"

enum SCHEMACONTENTTYPE : int {
    SCHEMACONTENTTYPE_EMPTY = 0,
    SCHEMACONTENTTYPE_TEXTONLY = 1,
    SCHEMACONTENTTYPE_ELEMENTONLY = 2,
    SCHEMACONTENTTYPE_MIXED = 3,
};

/// One component is one object: while a pointer to a type is held, every way to that type gives the same pointer.
struct ISchemaItem : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(32);

    /// The local name; empty for an anonymous type, a model group and a wildcard.
    virtual HRESULT get_name(BSTR* name) = 0;
};

struct ISchemaItemCollection : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(33);

    virtual HRESULT get_item(LONG index, ISchemaItem** item) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
};

struct ISchemaType : ISchemaItem {
    static constexpr IID iid = Platform::MakeXmlIid(34);
};

struct ISchemaElement : ISchemaItem {
    static constexpr IID iid = Platform::MakeXmlIid(35);

    virtual HRESULT get_defaultValue(BSTR* value) = 0;
    virtual HRESULT get_type(ISchemaType** type) = 0;
};

struct ISchemaModelGroup : ISchemaItem {
    static constexpr IID iid = Platform::MakeXmlIid(36);

    virtual HRESULT get_particles(ISchemaItemCollection** particles) = 0;
};

struct ISchemaComplexType : ISchemaType {
    static constexpr IID iid = Platform::MakeXmlIid(37);

    virtual HRESULT get_contentType(SCHEMACONTENTTYPE* type) = 0;

    /// Null for a type without child elements.
    virtual HRESULT get_contentModel(ISchemaModelGroup** model) = 0;
};

struct ISchema : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(38);

    /// The global element declarations.
    virtual HRESULT get_elements(ISchemaItemCollection** elements) = 0;
};

/// Made from the ProgID "Msxml2.XMLSchemaCache.6.0".
struct IXMLDOMSchemaCollection2 : IDispatch {
    static constexpr IID iid = Platform::MakeXmlIid(39);

    /// Reads and compiles a schema, given as a path or URL (VT_BSTR) or as a loaded document (VT_DISPATCH).
    virtual HRESULT add(BSTR namespaceUri, VARIANT schema) = 0;
    virtual HRESULT validate() = 0;

    /// Fails for a namespace that the cache does not hold.
    virtual HRESULT getSchema(BSTR namespaceUri, ISchema** schema) = 0;
};
