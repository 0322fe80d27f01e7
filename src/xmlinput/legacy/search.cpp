/*
 * Collects or picks elements by walking the tree through CXmlNode. The searches share no state,
 * and a null start gives an empty list or a null node. WithSuccessors moves onward with Find,
 * AllInside descends by recursion, and FindEntry stays among siblings.
 */
#include "xmlinput/legacy/search.h"

namespace qel::legacy {
namespace {

void CollectInside(CXmlNode parent, std::string_view name, std::vector<CXmlNode>& found) {
    for (CXmlNode child = parent.FirstChild(); child; child = child.NextSibling(NodeType::Element)) {
        if (child.Is(NodeType::Element) && child.GetName() == name) found.push_back(child);
        CollectInside(child, name, found);
    }
}

}  // namespace

std::vector<CXmlNode> WithSuccessors(CXmlNode first) {
    std::vector<CXmlNode> nodes;
    // A namesake nested in a later sibling is found too; the search then goes on from there and
    // does not climb back up.
    for (CXmlNode node = first; node; node = Find(node.NextSibling(NodeType::Element), first.GetName())) {
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<CXmlNode> AllInside(CXmlNode parent, std::string_view name) {
    std::vector<CXmlNode> found;
    CollectInside(parent, name, found);
    return found;
}

CXmlNode FindEntry(CXmlNode first, const char* key, std::string_view value) {
    CXmlNode entry = first;
    while (entry && entry.GetAttribute(key) != value) entry = entry.NextSibling(NodeType::Element);
    return entry;
}

}  // namespace qel::legacy
