/*
 * Loads an XML file into a libxml2 tree, answers XPath queries from it and writes the whole tree
 * back after a change. Reads go through Find, which may come back empty, while changes go through
 * FindSome, which throws when nothing matches, so a mistyped path cannot pass for a change. The
 * node pointers that both return belong to the tree and are usable only until those nodes are
 * removed.
 */
#include "support/xml_document.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/files.h"

namespace qel::test {
namespace {

const xmlChar* XmlText(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// Takes ownership of a string that libxml2 allocated: copies it and releases it with xmlFree. Null
// gives an empty string.
std::string TakeText(xmlChar* owned) {
    std::string text = owned ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

double FiniteNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so end must have reached the string's
    // terminator: "12,5" stops at the comma and is refused. "inf" parses, and is caught by
    // isfinite.
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) {
        throw std::runtime_error("not a finite number: " + text);
    }
    return value;
}

}  // namespace

XmlDocument::XmlDocument(std::string path) : m_path(std::move(path)) {
    const FileContents file = ReadFile(m_path);
    if (!file) throw std::runtime_error(m_path + ": " + file.failure);
    m_doc.reset(xmlReadMemory(file.bytes.data(), static_cast<int>(file.bytes.size()), nullptr, nullptr, XML_PARSE_HUGE),
                xmlFreeDoc);
    if (!m_doc) throw std::runtime_error(m_path + " is not well-formed");
}

std::vector<std::string> XmlDocument::Texts(const std::string& xpath) const {
    std::vector<std::string> texts;
    for (xmlNode* node : Find(xpath)) texts.push_back(TakeText(xmlNodeGetContent(node)));
    return texts;
}

std::vector<double> XmlDocument::Numbers(const std::string& xpath) const {
    std::vector<double> numbers;
    for (const std::string& text : Texts(xpath)) numbers.push_back(FiniteNumber(text));
    return numbers;
}

std::vector<std::string> XmlDocument::Names(const std::string& xpath) const {
    std::vector<std::string> names;
    for (xmlNode* node : Find(xpath)) names.emplace_back(reinterpret_cast<const char*>(node->name));
    return names;
}

std::string XmlDocument::Text(const std::string& xpath) const {
    const std::vector<std::string> texts = Texts(xpath);
    // No match and several matches are both refused, and the message gives the count.
    if (texts.size() != 1) throw std::runtime_error(std::to_string(texts.size()) + " of " + xpath + " in " + m_path);
    return texts.front();
}

double XmlDocument::Number(const std::string& xpath) const {
    return FiniteNumber(Text(xpath));
}

void XmlDocument::Set(const std::string& xpath, const std::string& attribute, const std::string& value) {
    for (xmlNode* node : FindSome(xpath)) xmlSetProp(node, XmlText(attribute), XmlText(value));
    Save();
}

void XmlDocument::Remove(const std::string& xpath) {
    const std::vector<xmlNode*> nodes = FindSome(xpath);
    // All are unlinked before any is freed, because one match may lie inside another: freeing the
    // outer element first would free the inner one too, and leave its pointer dangling.
    for (xmlNode* node : nodes) xmlUnlinkNode(node);
    for (xmlNode* node : nodes) xmlFreeNode(node);
    Save();
}

void XmlDocument::Append(const std::string& xpath, std::string_view xml) {
    for (xmlNode* parent : FindSome(xpath)) {
        xmlNode* children = nullptr;
        // Parsed anew for each parent, since the resulting nodes are handed over to that parent.
        // Malformed XML throws before Save, so the file on disk keeps its content.
        if (xmlParseInNodeContext(parent, xml.data(), static_cast<int>(xml.size()), 0, &children) != XML_ERR_OK) {
            throw std::runtime_error("not well-formed: " + std::string(xml));
        }
        xmlAddChildList(parent, children);
    }
    Save();
}

std::vector<xmlNode*> XmlDocument::Find(const std::string& xpath) const {
    const std::shared_ptr<xmlXPathContext> context(xmlXPathNewContext(m_doc.get()), xmlXPathFreeContext);
    const std::shared_ptr<xmlXPathObject> found(xmlXPathEval(XmlText(xpath), context.get()), xmlXPathFreeObject);
    // An expression such as count(//layer) evaluates to a number rather than to nodes, and is
    // refused here.
    if (!found || found->type != XPATH_NODESET) throw std::runtime_error("not a path to nodes: " + xpath);
    if (xmlXPathNodeSetIsEmpty(found->nodesetval)) return {};
    // Copies the pointers, because the table that holds them is freed together with found.
    return {found->nodesetval->nodeTab, found->nodesetval->nodeTab + found->nodesetval->nodeNr};
}

std::vector<xmlNode*> XmlDocument::FindSome(const std::string& xpath) const {
    std::vector<xmlNode*> nodes = Find(xpath);
    if (nodes.empty()) throw std::runtime_error("no " + xpath + " in " + m_path);
    return nodes;
}

void XmlDocument::Save() const {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(m_doc.get(), &bytes, &size, "UTF-8");
    OutputFile file(m_path);
    file.Write(TakeText(bytes));
    if (!file.Close()) throw std::runtime_error("cannot write " + m_path);
}

}  // namespace qel::test
