#include "results/xml_writer.h"

#include <libxml/parser.h>
#include <libxml/xmlwriter.h>

#include <utility>

#include "platform/numbers.h"
#include "results/xml_text.h"

namespace qel {
namespace {

const xmlChar* ToXml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// The file remembers a failure, so libxml2 need not hear of it.
int WriteToFile(void* file, const char* bytes, int count) noexcept {
    static_cast<ReplacingFile*>(file)->Write({bytes, static_cast<size_t>(count)});
    return count;
}

}  // namespace

/// While it lives, this thread's libxml2 errors go neither to stderr nor to the host's handlers. They clear `good`
/// instead, since the writer goes on after some failed allocations, and leaves the document broken.
class XmlWriter::Silence {
public:
    explicit Silence(bool& good) {
        xmlSetStructuredErrorFunc(&good, [](void* flag, auto*) { *static_cast<bool*>(flag) = false; });
        xmlSetGenericErrorFunc(&good, OnPlainError);
    }
    ~Silence() {
        xmlSetStructuredErrorFunc(m_hostContext, m_hostHandler);
        xmlSetGenericErrorFunc(m_hostPlainContext, m_hostPlainHandler);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    static void OnPlainError(void* flag, const char* /*format*/, ...) { *static_cast<bool*>(flag) = false; }

    xmlStructuredErrorFunc m_hostHandler = xmlStructuredError;
    void* m_hostContext = xmlStructuredErrorContext;
    xmlGenericErrorFunc m_hostPlainHandler = xmlGenericError;
    void* m_hostPlainContext = xmlGenericErrorContext;
};

XmlWriter::XmlWriter(std::string_view path, const char* root)
    : m_file(path, AtDevice::WriteInPlace),
      m_silence(std::make_unique<Silence>(m_good)),
      m_writer(nullptr, xmlFreeTextWriter) {
    m_output = xmlOutputBufferCreateIO(WriteToFile, nullptr, &m_file, nullptr);
    if (!m_output) return;
    m_writer.reset(xmlNewTextWriter(m_output));
    if (!m_writer) {
        xmlOutputBufferClose(m_output);
        return;
    }
    m_good = true;
    Check(xmlTextWriterSetIndent(m_writer.get(), 1));
    Check(xmlTextWriterStartDocument(m_writer.get(), nullptr, "UTF-8", nullptr));
    StartElement(root);
    Attribute("library_version", QEL_LIBRARY_VERSION);
}

XmlWriter::~XmlWriter() = default;

void XmlWriter::StartElement(const char* name) {
    if (Ready()) Check(xmlTextWriterStartElement(m_writer.get(), ToXml(name)));
}

void XmlWriter::EndElement() {
    if (Ready()) Check(xmlTextWriterEndElement(m_writer.get()));
}

void XmlWriter::Attribute(const char* name, std::string_view text) {
    if (Ready()) Check(xmlTextWriterWriteAttribute(m_writer.get(), ToXml(name), ToXml(XmlSafeText(text).c_str())));
}

// A year of hours has 600,000 numbers. They need no escaping, so those of an element go to the writer's buffer in one
// piece, which is several times faster than one call of the writer for each.
void XmlWriter::Attribute(std::string_view name, double number) {
    NumberBuffer buffer;
    m_numbers += ' ';
    m_numbers += name;
    m_numbers += "=\"";
    m_numbers += FormatDouble(number, buffer);
    m_numbers += '"';
}

bool XmlWriter::Close() {
    if (Ready()) Check(xmlTextWriterEndDocument(m_writer.get()));
    if (Ready()) Check(xmlTextWriterFlush(m_writer.get()));
    m_writer.reset();
    if (!std::exchange(m_good, false)) m_file.Discard();
    return m_file.Close();
}

bool XmlWriter::Ready() {
    if (Good() && !m_numbers.empty()) {
        Check(xmlOutputBufferWrite(m_output, static_cast<int>(m_numbers.size()), m_numbers.data()));
    }
    m_numbers.clear();
    return Good();
}

}  // namespace qel
