/*
 * Writes the error records as XML, one element for each record and one inside it for each of its
 * arguments.
 */
#include "results/messages_file.h"

#include <tuple>

#include "results/xml_writer.h"

namespace qel {
namespace {

void WriteRecord(XmlWriter& xml, int id, const CErrorRecord& record) {
    xml.StartElement("error");
    xml.Attribute("id", id);
    xml.Attribute("code", static_cast<int>(record.m_code));
    xml.Attribute("argcount", static_cast<int>(record.m_args.size()));
    // Starts again at 0 for each record, so an argument's id is its position within its own
    // message.
    int argumentId = 0;
    for (const std::string& argument : record.m_args) {
        xml.StartElement("arg");
        xml.Attribute("id", argumentId++);
        xml.Attribute("value", argument);
        xml.EndElement();
    }
    xml.EndElement();
}

}  // namespace

void WriteMessagesFile(const std::vector<CErrorRecord>& records, std::string_view path) {
    if (path.empty()) return;
    XmlWriter xml(path, "messages");
    // Comes before the first record, because an attribute belongs to the start tag of its element.
    xml.Attribute("count", static_cast<int>(records.size()));
    // Numbers the records by their place in the list, from 0; it is unrelated to the error code.
    int id = 0;
    for (const CErrorRecord& record : records) WriteRecord(xml, id++, record);
    std::ignore = xml.Close();
}

}  // namespace qel
