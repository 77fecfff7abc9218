// The engine's two classes.

#include "platform/com/Classes.h"
#include "platform/xml/Handle.h"
#include "platform/xml/SchemaCache.h"

/// Nothing calls into this file; CMakeLists.txt asks the linker for this name.
extern "C" const char DrevanXmlEngine = 0;

namespace Platform::Xml {
namespace {

constexpr CLSID MsxmlClass(DWORD number) {
    return {number, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
}

IUnknown* MakeDocumentObject() {
    IXMLDOMNode* document = nullptr;
    HandOut(MakeDocument(), &document);
    return document;
}

IUnknown* MakeSchemaCache() {
    return new SchemaCache;
}

ClassRegistration documentClass(MsxmlClass(0x88D96A05), L"Msxml2.DOMDocument.6.0", &MakeDocumentObject,
                                ClassRegistration::Needs::Nothing);
ClassRegistration schemaCacheClass(MsxmlClass(0x88D96A07), L"Msxml2.XMLSchemaCache.6.0", &MakeSchemaCache,
                                   ClassRegistration::Needs::Nothing);

}  // namespace
}  // namespace Platform::Xml
