// Loading a document: parsing, validating, and saying what was wrong.
#pragma once

#include <string>

#include "platform/xml/Document.h"
#include "platform/xml/Failure.h"
#include "platform/xml/ReadOptions.h"
#include "platform/xml/Source.h"

namespace Platform::Xml {

/// A Failure with the text of its line.
struct ReadFailure : Failure {
    std::string sourceText;
};

/// A new document with the content of the source. What is wrong with the content is thrown as a ReadFailure.
NodePtr ReadDocument(Source& source, const ReadOptions& options);

/// The same into a document that has a handle. After a failure it is as it was.
void ReadInto(Document& document, Source& source, const ReadOptions& options);

}  // namespace Platform::Xml
