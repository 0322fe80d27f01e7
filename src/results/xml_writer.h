#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/replace_file.h"

struct _xmlOutputBuffer;
struct _xmlTextWriter;

namespace qel {

/// Writes an indented UTF-8 document that is well-formed whatever bytes its texts hold. Nothing reaches stderr.
/// The first failure sticks, so only Close needs to be checked. An earlier file at the path is replaced only by a whole
/// document; a character device is written in place.
class XmlWriter {
public:
    /// Begins the document and its root element, which states the library's version.
    XmlWriter(std::string_view path, const char* root);
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    bool Good() const { return m_good && m_file.Good(); }

    void StartElement(const char* name);
    void EndElement();

    // Attributes follow directly on the start of their element.
    void Attribute(const char* name, std::string_view text);
    void Attribute(std::string_view name, double number);

    /// Ends the elements that are open, and tells whether the whole document reached the file.
    [[nodiscard]] bool Close();

private:
    class Silence;

    /// Whether the writer can go on, once it has been given the numbers that were waiting.
    bool Ready();
    void Check(int status) { m_good = m_good && status >= 0; }

    bool m_good = false;
    ReplacingFile m_file;
    std::unique_ptr<Silence> m_silence;
    std::unique_ptr<_xmlTextWriter, void (*)(_xmlTextWriter*)> m_writer;
    _xmlOutputBuffer* m_output = nullptr;  ///< belongs to m_writer
    std::string m_numbers;                 ///< attributes of the open element that are yet to be written
};

}  // namespace qel
