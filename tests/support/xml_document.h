#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace qel::test {

/// An XML file, read and changed by XPath. Whatever cannot be done throws, and so fails the test.
class XmlDocument {
public:
    explicit XmlDocument(std::string path);

    /// The text of every match, in document order.
    std::vector<std::string> Texts(const std::string& xpath) const;
    std::vector<double> Numbers(const std::string& xpath) const;

    /// The name of every match.
    std::vector<std::string> Names(const std::string& xpath) const;

    /// Of the one match.
    std::string Text(const std::string& xpath) const;
    double Number(const std::string& xpath) const;

    // Each changes every match, of which there must be at least one, and saves the file.
    void Set(const std::string& xpath, const std::string& attribute, const std::string& value);
    void Remove(const std::string& xpath);
    void Append(const std::string& xpath, std::string_view xml);

private:
    std::vector<_xmlNode*> Find(const std::string& xpath) const;
    std::vector<_xmlNode*> FindSome(const std::string& xpath) const;
    void Save() const;

    std::string m_path;
    std::shared_ptr<_xmlDoc> m_doc;
};

}  // namespace qel::test
