#include "xmlinput/xml_file.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qel {
namespace {

const xmlChar* ToXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string_view FromXml(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// A text that libxml2 allocated for the caller.
using OwnedText = std::unique_ptr<xmlChar, decltype([](xmlChar* text) { xmlFree(text); })>;

/// While it lives, this thread's libxml2 errors come here instead of going to stderr or to the host's handler.
class ErrorCatcher {
public:
    ErrorCatcher() { xmlSetStructuredErrorFunc(this, Catch); }
    ~ErrorCatcher() { xmlSetStructuredErrorFunc(m_hostContext, m_hostHandler); }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;

    bool OutOfMemory() const { return m_outOfMemory; }

    std::string FirstError() const {
        if (m_message.front() == '\0') return "The file holds no XML document";
        return "Line " + FormatInt(m_line) + ": " + std::string(Trim(m_message.data()));
    }

private:
    /// libxml2 before 2.13 reports a text beyond its length limit as an allocation failure, with only its message to
    /// tell it from one.
    template <class Error>
    static bool IsTooLongText(const Error& error) {
        return error.code == XML_ERR_NO_MEMORY && error.message && std::strstr(error.message, "huge text node");
    }

    // Called from C, so it must not throw. The error is const only in newer versions of libxml2.
    // An attribute value beyond libxml2's length limit gives that limit's error and then an allocation failure, so
    // memory counts as gone only when it fails before the document does.
    template <class Error>
    static void Catch(void* context, Error* error) noexcept {
        auto& self = *static_cast<ErrorCatcher*>(context);
        const bool tooLong = IsTooLongText(*error);
        const bool fatal = error->level == XML_ERR_FATAL || tooLong;
        self.m_outOfMemory |= error->code == XML_ERR_NO_MEMORY && !tooLong && !self.m_failed;
        self.m_failed |= fatal;
        if (!fatal || !error->message || self.m_message.front() != '\0') return;
        self.m_line = error->line;
        std::snprintf(self.m_message.data(), self.m_message.size(), "%s", error->message);
    }

    xmlStructuredErrorFunc m_hostHandler = xmlStructuredError;
    void* m_hostContext = xmlStructuredErrorContext;
    std::array<char, 256> m_message{};
    int m_line = 0;
    bool m_failed = false;  ///< by a fatal error so far
    bool m_outOfMemory = false;
};

/// A text that libxml2 had no memory to copy must not pass for an absent one.
OwnedText CopyText(auto copy) {
    const ErrorCatcher errors;
    OwnedText text(copy());
    if (errors.OutOfMemory()) throw std::bad_alloc();
    return text;
}

/// The parser leaves entity references in place, to be expanded when a value is read. Older versions of libxml2 do
/// not limit how often a long entity is used, so a small file could stand for gigabytes.
class ExpansionBudget {
public:
    /// Charges the references in and below `first` and its later siblings. False when they are too much.
    bool Covers(const xmlNode* first) {
        for (const xmlNode* node = first; node; node = node->next) {
            if (node->type == XML_ENTITY_REF_NODE && !CoversReference(*node)) return false;
            if (node->type == XML_ELEMENT_NODE && !CoversElement(*node)) return false;
        }
        return true;
    }

private:
    static constexpr long long kMostExpandedBytes = 1'000'000;  ///< of entity text in the whole document
    static constexpr int kBytesPerReference = 20;               ///< so that empty entities are not free

    bool CoversReference(const xmlNode& reference) {
        const xmlEntity* entity = xmlGetDocEntity(reference.doc, reference.name);
        if (!entity) return true;
        m_bytesLeft -= entity->length + kBytesPerReference;
        return m_bytesLeft >= 0 && Covers(entity->children);
    }

    bool CoversElement(const xmlNode& element) {
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            if (!Covers(attribute->children)) return false;
        }
        return Covers(element.children);
    }

    long long m_bytesLeft = kMostExpandedBytes;
};

}  // namespace

bool CXmlNode::Is(NodeType type) const {
    return m_node && (type == NodeType::Any || static_cast<int>(m_node->type) == static_cast<int>(type));
}

std::string_view CXmlNode::GetName() const {
    return FromXml(m_node ? m_node->name : nullptr);
}

std::string CXmlNode::GetContent() const {
    const OwnedText content = CopyText([&] { return m_node ? xmlNodeGetContent(m_node) : nullptr; });
    return std::string(FromXml(content.get()));
}

bool CXmlNode::HasAttribute(const char* name) const {
    return m_node && xmlHasProp(m_node, ToXml(name));
}

std::string CXmlNode::GetAttribute(const char* name, std::string_view absent) const {
    const OwnedText value = CopyText([&] { return m_node ? xmlGetProp(m_node, ToXml(name)) : nullptr; });
    return std::string(value ? FromXml(value.get()) : absent);
}

CXmlNode CXmlNode::FirstChild() const {
    // Only elements are entered: the children of an entity reference lead into the DTD.
    return Is(NodeType::Element) ? CXmlNode(m_node->children) : CXmlNode();
}

CXmlNode CXmlNode::NextSibling(NodeType type) const {
    CXmlNode sibling(m_node ? m_node->next : nullptr);
    while (sibling && !sibling.Is(type)) sibling.m_node = sibling.m_node->next;
    return sibling;
}

CXmlNode CXmlNode::NextSiblingByName(std::string_view name) const {
    CXmlNode sibling = NextSibling(NodeType::Element);
    while (sibling && sibling.GetName() != name) sibling = sibling.NextSibling(NodeType::Element);
    return sibling;
}

CXmlNode CXmlNode::FindInside(std::string_view name) const {
    return CXmlFile::FindElementFrom(FirstChild(), name);
}

std::vector<CXmlNode> CXmlNode::WithNamesakes() const {
    std::vector<CXmlNode> nodes;
    for (CXmlNode node = *this; node; node = node.NextSiblingByName(GetName())) nodes.push_back(node);
    return nodes;
}

std::vector<CXmlNode> CXmlNode::WithSiblings() const {
    std::vector<CXmlNode> nodes;
    for (CXmlNode node = *this; node; node = node.NextSibling(NodeType::Element)) nodes.push_back(node);
    return nodes;
}

void CXmlFile::DocumentFreer::operator()(xmlDoc* doc) const {
    xmlFreeDoc(doc);
}

bool CXmlFile::Load(std::string_view path) {
    m_doc.reset();
    const FileContents file = ReadFile(path);
    m_failure = file.failure;
    if (file.bytes.size() > std::numeric_limits<int>::max()) m_failure = "The file is too large";
    if (!m_failure.empty()) return false;

    // The first initialisation must not run on two threads at once.
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);

    const ErrorCatcher errors;
    m_doc.reset(
        xmlReadMemory(file.bytes.data(), static_cast<int>(file.bytes.size()), nullptr, nullptr, XML_PARSE_NONET));
    if (errors.OutOfMemory()) throw std::bad_alloc();
    if (!m_doc || !xmlDocGetRootElement(m_doc.get())) {
        m_doc.reset();
        m_failure = errors.FirstError();
        return false;
    }
    if (m_doc->intSubset && !ExpansionBudget().Covers(m_doc->children)) {
        m_doc.reset();
        m_failure = "The file's entities expand to too much text";
        return false;
    }
    return true;
}

CXmlNode CXmlFile::FindElement(std::string_view name, CXmlNode start, NodeType type) const {
    if (!m_doc) return {};
    return FindElementFrom(start ? start : CXmlNode(xmlDocGetRootElement(m_doc.get())), name, type);
}

CXmlNode CXmlFile::FindElementFrom(CXmlNode start, std::string_view name, NodeType type) {
    for (CXmlNode node = start; node; node = node.NextSibling(type)) {
        if (node.Is(type) && (name.empty() || node.GetName() == name)) return node;
        if (const CXmlNode below = FindElementFrom(node.FirstChild(), name, type)) return below;
    }
    return {};
}

}  // namespace qel
