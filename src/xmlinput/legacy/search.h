// Finding things in a legacy project. The format has no fixed layout: a search takes the first match in an element
// or in anything that follows it under the same parent. The start of a search may be null and then finds nothing.
#pragma once

#include <string_view>
#include <vector>

#include "xmlinput/attributes.h"
#include "xmlinput/xml_file.h"

namespace qel::legacy {

constexpr Decimals kDecimals = Decimals::PointOrComma;

/// The first text node in `start` or directly after it.
inline CXmlNode FindText(CXmlNode start) {
    return CXmlFile::FindElementFrom(start, {}, NodeType::Text);
}

/// `first` and its namesakes further on, each one searched from the element after the one before.
std::vector<CXmlNode> WithSuccessors(CXmlNode first);

/// Every element of that name inside `parent`, at any depth, in document order.
std::vector<CXmlNode> AllInside(CXmlNode parent, std::string_view name);

/// The first of `first` and the elements after it whose attribute `key` has that value; null when none has.
CXmlNode FindEntry(CXmlNode first, const char* key, std::string_view value);

}  // namespace qel::legacy
