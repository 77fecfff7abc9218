/*
 * Keeps a growing set of schemas for hosts to share. `add` swaps in an extended set, so whoever
 * called Schemas() before keeps the set it got.
 */
#pragma once

#include <memory>
#include <mutex>

#include "platform/com/ComObject.h"
#include "platform/xml/MsxmlSchema.h"

namespace Platform::Xml {

class SchemaSet;

class SchemaCache : public ComObject<IXMLDOMSchemaCollection2, SchemaCache, IDispatch> {
public:
    static constexpr IID iid = MakeXmlIid(64);

    HRESULT add(BSTR namespaceUri, VARIANT schema) override;
    HRESULT validate() override;
    HRESULT getSchema(BSTR namespaceUri, ISchema** schema) override;

    /// Null while the cache is empty.
    std::shared_ptr<const SchemaSet> Schemas();

private:
    // Held by `add` during the whole extension; otherwise two concurrent calls could start from
    // the same set and lose a schema.
    std::mutex m_lock;
    std::shared_ptr<const SchemaSet> m_schemas;
};

}  // namespace Platform::Xml
