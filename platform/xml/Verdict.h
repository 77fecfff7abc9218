#pragma once

#include <optional>

#include "platform/xml/Failure.h"
#include "platform/xml/Isolation.h"

namespace Platform::Xml {

/// Listens while one of libxml2's validators works on a document, and clears away what it leaves there.
class Verdict {
public:
    explicit Verdict(xmlDoc& document);
    Verdict(const Verdict&) = delete;
    Verdict& operator=(const Verdict&) = delete;
    ~Verdict();

    /// Throws the first error heard, if there was one or the validator's own answer was no.
    void Require(bool isValid) const;

private:
    void Hear(const xmlError& error);

    xmlDoc& m_document;
    std::optional<Failure> m_firstError;
    Isolation m_isolation;
};

}  // namespace Platform::Xml
