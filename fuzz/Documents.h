// What the fuzzers of the object model share.
#pragma once

#include <DrevanVelkor/DrevanVelkor.h>

#include "base/Encodings.h"
#include "fuzz/Fuzzer.h"

/// An empty document that accepts a DOCTYPE.
inline RefPointer<DOM::ImpDocument> NewDocument() {
    static RefPointer<DOM::ImpDOMImplementation> implementation;
    if (!implementation) {
        XML_CreateImplementation(&implementation);
    }
    RefPointer<DOM::ImpDocument> document = implementation->createDocument(L"", L"", nullptr);
    document->setProhibitDTD(false);
    return document;
}

inline bool Parse(DOM::ImpDocument& document, std::string bytes) {
    return document.parse(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()));
}

/// In UTF-8.
inline std::string XmlOf(DOM::ImpNode& node) {
    RefPointer<std::wstring> holder;
    const Utf8String xml = Utf16ToUtf8(node.getXml(holder));
    return {xml.begin(), xml.end()};
}

/// The XML text of a document that is parsed from `xml`, which must be accepted.
inline std::string ReadBack(const std::string& xml) {
    const RefPointer<DOM::ImpDocument> copy = NewDocument();
    Expect(Parse(*copy, xml), "what was written can be read: " + xml);
    return XmlOf(*copy);
}
