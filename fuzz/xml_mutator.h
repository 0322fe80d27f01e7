#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "files.h"
#include "mutation.h"

struct _xmlNode;

namespace qel::fuzz {

/// Changes the values, attributes and elements of a document, and mostly leaves it well-formed. It knows no format:
/// it learns what goes where from sample documents, and further words from docs/formats/.
class XmlMutator {
public:
    explicit XmlMutator(const std::vector<Files>& samples);

    void Mutate(std::string& document, Random& random) const;

private:
    using Words = std::set<std::string>;

    void Learn(_xmlNode* element);
    void MutateElement(_xmlNode* element, Random& random) const;
    void MutateAttribute(_xmlNode* element, Random& random) const;
    void AddChild(_xmlNode* element, Random& random) const;

    /// One of those seen under that key, or now and then any word of the formats.
    std::string Choose(const std::map<std::string, Words>& seen, const std::string& key, Random& random) const;

    std::map<std::string, Words> m_attributes;  ///< by element name
    std::map<std::string, Words> m_children;    ///< as XML, by element name
    std::map<std::string, Words> m_values;      ///< by attribute name
    Words m_documented;
};

}  // namespace qel::fuzz
