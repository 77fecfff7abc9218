#include "platform/xml/SchemaCache.h"

#include "platform/xml/Handle.h"
#include "platform/xml/SchemaModel.h"
#include "platform/xml/SchemaSet.h"
#include "platform/xml/Writer.h"

namespace Platform::Xml {
namespace {

SchemaDocumentPtr SchemaIn(const VARIANT& value) {
    if (value.vt != VT_DISPATCH) {
        return SchemaDocument::Read(Location::Named(TextIn(value)), NamedBy::Host);
    }
    const ComPtr<Handle> handle = Handle::Behind(value.pdispVal);
    const auto taken = handle->GetLock().Take();
    const Location& location = DocumentOf(handle->GetNode()).location;
    const std::string text = DataOf(handle->GetNode());
    // A schema that comes from no file is known by its content.
    return SchemaDocument::FromText(text, location, location.Text().empty() ? text : location.Identity());
}

}  // namespace

// The caller finds the reason for a refusal in the thread's error object.
HRESULT SchemaCache::add(BSTR namespaceUri, VARIANT schema) {
    return Answer([&] {
        const SchemaDocumentPtr document = SchemaIn(schema);
        Require(document->TargetNamespace() == Collapsed(ToXmlText(AsView(namespaceUri))),
                "the schema is for another namespace");
        const std::lock_guard lock(m_lock);
        m_schemas = SchemaSet::Extend(m_schemas.get(), {document});
    });
}

// Nothing gets into the cache without compiling together with all that is there.
HRESULT SchemaCache::validate() {
    return Answer([] {});
}

HRESULT SchemaCache::getSchema(BSTR namespaceUri, ISchema** schema) {
    return Answer([&] {
        const std::string uri = Collapsed(ToXmlText(AsView(namespaceUri)));
        const std::shared_ptr<const SchemaSet> schemas = Schemas();
        Require(schemas && schemas->Covers(uri), "the cache holds no schema for that namespace");
        *schema = MakeSchemaModel(schemas, uri);
    });
}

std::shared_ptr<const SchemaSet> SchemaCache::Schemas() {
    const std::lock_guard lock(m_lock);
    return m_schemas;
}

}  // namespace Platform::Xml
