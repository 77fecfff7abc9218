/*
 * Says yes to the features XML, DOM and MS-DOM, in upper or lower case, if the version is empty or
 * exactly "1.0"; "xml" with "2.0" gets a no.
 */
#pragma once

#include "platform/com/ComObject.h"
#include "platform/win32/Unicode.h"
#include "platform/xml/Failure.h"
#include "platform/xml/Msxml.h"
#include "platform/xml/Strings.h"

namespace Platform::Xml {

class Implementation final : public ComObject<IXMLDOMImplementation, IDispatch> {
public:
    HRESULT hasFeature(BSTR feature, BSTR version, VARIANT_BOOL* hasIt) override {
        return Answer([&] {
            *hasIt = AsFlag(IsOneOfIgnoringCase(ToUtf8(AsView(feature)), {"XML", "DOM", "MS-DOM"}) &&
                            (AsView(version).empty() || AsView(version) == L"1.0"));
        });
    }
};

}  // namespace Platform::Xml
