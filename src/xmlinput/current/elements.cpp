/*
 * Finds elements for the readers and records what is missing or of the wrong version. The searches
 * accept two layouts: an owner's content may be nested in it or follow it as siblings, up to the
 * next element with the owner's name. FindOwn decides where that content begins, and FindAllOwn
 * walks on from there.
 */
#include "xmlinput/current/elements.h"

#include "model/run_settings.h"
#include "platform/numbers.h"

namespace qel {
namespace {

/// The first element with one of two names, in document order from `start`.
CXmlNode FindEither(CXmlNode start, std::string_view name, std::string_view otherName) {
    for (CXmlNode node = start; node; node = node.NextSibling(NodeType::Element)) {
        // The start may be a node of another type, such as text between tags.
        if (!node.Is(NodeType::Element)) continue;
        if (node.GetName() == name || node.GetName() == otherName) return node;
        // Content comes before later siblings, which keeps the search in document order.
        if (const CXmlNode below = FindEither(node.FirstChild(), name, otherName)) return below;
    }
    return {};
}

}  // namespace

CXmlNode OpenDocument(CXmlFile& file, std::string_view path, std::string_view topElement, ErrorList& errors) {
    if (!file.Load(path)) {
        errors.FailFile(path, file.Failure());
        return {};
    }
    const CXmlNode top = file.FindElement(topElement);
    if (!top) errors.AddError(MessageCode::MissingElement, topElement);
    return top;
}

bool CheckVersion(CXmlNode top, ReportVersion report, ErrorList& errors) {
    const CXmlNode version = Find(top, "version");
    if (!version) return errors.Fail(MessageCode::MissingVersion, "version");

    const std::string found = version.GetAttribute("value");
    // Only the exact version passes; older and newer ones are refused alike.
    if (ParseInt(found) == kInputFormatVersion) return true;
    return errors.Fail(MessageCode::WrongVersion,
                       report == ReportVersion::Found ? found : FormatInt(kInputFormatVersion));
}

CXmlNode Require(CXmlNode start, std::string_view name, ErrorList& errors) {
    const CXmlNode element = Find(start, name);
    if (start && !element) errors.AddError(MessageCode::MissingElement, name);
    return element;
}

CXmlNode FindOwn(CXmlNode owner, std::string_view name) {
    if (const CXmlNode inside = owner.FindInside(name)) return inside;
    // Searching for the owner's name as well makes the next owner a stop sign: among the siblings
    // unit, unit, state, the first unit gets null and the second gets the state.
    const CXmlNode following = FindEither(owner.NextSibling(NodeType::Element), name, owner.GetName());
    return following.GetName() == name ? following : CXmlNode();
}

std::vector<CXmlNode> FindAllOwn(CXmlNode owner, std::string_view name) {
    std::vector<CXmlNode> elements;
    // Siblings with other names are stepped over; only one named like the owner ends the list.
    for (CXmlNode node = FindOwn(owner, name); node && node.GetName() != owner.GetName();
         node = node.NextSibling(NodeType::Element)) {
        if (node.GetName() == name) elements.push_back(node);
    }
    return elements;
}

CXmlNode FindChosen(CXmlNode first, std::string_view chosenName) {
    // A null `first` skips the loop and is returned, so callers need to test only the result.
    CXmlNode node = first;
    while (node && node.GetAttribute("name") != chosenName) node = node.NextSiblingByName(first.GetName());
    return node;
}

}  // namespace qel
