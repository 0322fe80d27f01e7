// The thin layer over libxml2 through which every XML input is read. It records no errors: what is missing
// comes back as a null node or a default, and the reader decides what that means.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace qel {

enum class NodeType { Any = 0, Element = 1, Text = 3 };

/// A node of a loaded document, or null. Valid while the document stays loaded; a null node answers with nothing.
class CXmlNode {
public:
    CXmlNode() = default;
    explicit CXmlNode(_xmlNode* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const CXmlNode&) const = default;

    bool Is(NodeType type) const;
    std::string_view GetName() const;

    /// All the text in and below the node.
    std::string GetContent() const;

    bool HasAttribute(const char* name) const;

    /// The attribute's value, or `absent` when there is no such attribute.
    std::string GetAttribute(const char* name, std::string_view absent = {}) const;

    CXmlNode FirstChild() const;
    CXmlNode NextSibling(NodeType type) const;
    CXmlNode NextSiblingByName(std::string_view name) const;

    /// The first node of that name below this one, at any depth. Unlike CXmlFile::FindElement it never leaves the
    /// node.
    CXmlNode FindInside(std::string_view name) const;

    /// This node and the later sibling elements of the same name; none for a null node.
    std::vector<CXmlNode> WithNamesakes() const;

    /// This node and all later sibling elements, whatever their names; none for a null node.
    std::vector<CXmlNode> WithSiblings() const;

private:
    _xmlNode* m_node = nullptr;
};

/// One parsed document. Loading reads the named file and nothing else: no external DTD, no external entity and no
/// network.
class CXmlFile {
public:
    /// Replaces the document. On failure none is held and Failure says why.
    bool Load(std::string_view path);

    void Close() { m_doc.reset(); }

    const std::string& Failure() const { return m_failure; }

    /// The first match in document order among `start` (null: the root element), its descendants, and its later
    /// siblings with theirs. An empty name matches any node.
    CXmlNode FindElement(std::string_view name, CXmlNode start = {}, NodeType type = NodeType::Any) const;

    /// The same search, in which a null start finds nothing.
    static CXmlNode FindElementFrom(CXmlNode start, std::string_view name, NodeType type = NodeType::Any);

private:
    struct DocumentFreer {
        void operator()(_xmlDoc* doc) const;
    };

    std::unique_ptr<_xmlDoc, DocumentFreer> m_doc;
    std::string m_failure;
};

/// The first element of that name in `start`, or in its later siblings. A null start finds nothing.
inline CXmlNode Find(CXmlNode start, std::string_view name) {
    return CXmlFile::FindElementFrom(start, name);
}

}  // namespace qel
