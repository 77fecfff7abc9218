/*
 * Holds the switches of one read; Parser keeps only a reference to them, so they must outlive it.
 */
#pragma once

#include <memory>

namespace Platform::Xml {

class SchemaSet;

struct ReadOptions {
    bool preservesSpace = false;
    bool resolvesExternals = false;
    bool prohibitsDtd = true;

    bool validates = false;
    bool usesInlineSchemas = false;
    bool fillsElementDefaults = false;
    std::shared_ptr<const SchemaSet> schemas;  ///< may be null
};

}  // namespace Platform::Xml
