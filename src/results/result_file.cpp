/*
 * Turns a calculated model into the XML result file, and can check beforehand that its numbers are
 * finite. Both tasks run the same WriteDocument, which is a template over its receiver: an
 * XmlWriter puts the document in a file, a NonFiniteFinder only looks at the numbers. The check
 * therefore sees the very attributes that would be written, and an element added to the document
 * is covered at once. The blocks for the different resolutions come from one table, with the
 * attributes supplied by result_attributes.h.
 */
#include "results/result_file.h"

#include <cmath>

#include "results/result_attributes.h"
#include "results/xml_writer.h"

namespace qel {
namespace {

/// By Direction.
constexpr const char* kDirectionNames[kDirectionCount] = {"south", "southwest", "west", "northwest",
                                                          "north", "northeast", "east", "southeast"};

/// The results of one resolution.
struct ValueBlock {
    const char* element;
    // The bit in the model's result selection that asks for this block.
    ResultResolution resolution;
    // A pointer to the member, not to the list itself, so that one constant table serves whichever
    // model is written.
    std::vector<CEnergiResultat> Results::*records;
    const char* counterName;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    int (*counter)(const CEnergiResultat&);
};

// The order of the rows is the order of the blocks in the file. The counter of a period is the
// constant 1, and an hour is counted over the days and not within its day, one above its
// HourIndex.
constexpr ValueBlock kValueBlocks[] = {
    {"period_values", kPeriodResults, &Results::m_periodResults, "period", [](const CEnergiResultat&) { return 1; }},
    {"monthly_values", kMonthlyResults, &Results::m_monthResults, "month",
     [](const CEnergiResultat& record) { return record.m_month; }},
    {"weekly_values", kWeeklyResults, &Results::m_weekResults, "week",
     [](const CEnergiResultat& record) { return record.m_week; }},
    {"daily_values", kDailyResults, &Results::m_dayResults, "day",
     [](const CEnergiResultat& record) { return record.m_day; }},
    {"hourly_values", kHourlyResults, &Results::m_hourResults, "hour",
     [](const CEnergiResultat& record) { return HourIndex(record.m_day, record.m_hour) + 1; }},
};

void WriteEmptyElement(auto& xml, const char* name) {
    xml.StartElement(name);
    xml.EndElement();
}

void WriteAttributes(auto& xml, std::span<const ResultAttribute> attributes, const CEnergiResultat& record) {
    for (const ResultAttribute& attribute : attributes) xml.Attribute(attribute.name, attribute.value(record));
}

void WriteEnergyResultAttributes(auto& xml, const CEnergiResultat& record) {
    WriteAttributes(xml, ValueAttributes(), record);
}

void WriteTitleTexts(auto& xml, const Title& title) {
    xml.StartElement("basic");
    xml.Attribute("owner", title.m_basicData.m_owner);
    xml.Attribute("description", title.m_description);
    xml.Attribute("adress", title.m_basicData.m_address);
    xml.Attribute("zipcode", title.m_basicData.m_zipCode);
    xml.Attribute("city", title.m_basicData.m_city);
    xml.EndElement();
}

void WriteBuildingSize(auto& xml, const Building& building) {
    xml.StartElement("data");
    xml.Attribute("heatedarea", building.m_heatedArea);
    xml.Attribute("apartments", building.m_apartments);
    xml.Attribute("buildingvolume", building.m_buildingVolume);
    xml.EndElement();
}

void WriteSite(auto& xml, const Site& site) {
    xml.StartElement("environmentdata");
    xml.Attribute("airpressure", site.m_airPressure);
    xml.Attribute("windvelocity", "n/a");
    xml.Attribute("solarreflection", site.m_solarReflection);
    xml.Attribute("unit", "n/a");
    xml.EndElement();

    xml.StartElement("horizontal_angle");
    // Index 0 is south and the rest follow clockwise, so m_horizonAngles has to be in that same
    // order.
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        xml.Attribute(kDirectionNames[direction], site.m_horizonAngles[direction]);
    }
    xml.EndElement();
}

void WriteValueBlock(auto& xml, const ValueBlock& block, const Results& results) {
    const std::vector<CEnergiResultat>& records = results.*block.records;
    // A resolution that was selected but has no records leaves no element at all, rather than an
    // empty one.
    if (records.empty()) return;
    xml.StartElement(block.element);
    for (const CEnergiResultat& record : records) {
        // Looked at before each record, so a long list of hours is not walked to its end for
        // nothing. With a NonFiniteFinder this turns false once a number has been found; the
        // record it stands in is still finished.
        if (!xml.Good()) return;
        xml.StartElement("values");
        xml.Attribute(block.counterName, block.counter(record));
        WriteEnergyResultAttributes(xml, record);
        xml.EndElement();
    }
    xml.EndElement();
}

void WriteEnergyBalance(auto& xml, const CEnergiResultat& period) {
    xml.StartElement("energy_balance");
    xml.StartElement("gained");
    WriteAttributes(xml, GainedAttributes(), period);
    xml.EndElement();
    xml.StartElement("emitted");
    WriteAttributes(xml, EmittedAttributes(), period);
    xml.EndElement();
    xml.EndElement();
}

// Mixes two sources: the average temperature and pressure come from the period's record, the other
// values from the model's key values.
void WriteKeyValues(auto& xml, const KeyValues& keyValues, const CEnergiResultat& period) {
    xml.StartElement("key_values");
    xml.Attribute("inner_heat_capacity", keyValues.m_innerHeatCapacity);
    xml.Attribute("outer_heat_capacity", keyValues.m_outerHeatCapacity);
    xml.Attribute("average_temperature", period.m_averageTemperature);
    xml.Attribute("average_inner_pressure", period.m_averageInnerPressure);
    xml.Attribute("average_u_value", keyValues.m_averageUValue);
    xml.Attribute("climate_shell_area", keyValues.m_climateShellArea);
    xml.EndElement();
}

/// To an XmlWriter or a NonFiniteFinder.
void WriteDocument(auto& xml, const CQEL02Data& model) {
    WriteEmptyElement(xml, "title");

    xml.StartElement("basicdata");
    // The whole model is passed here and below; each function binds only the part it names, such
    // as Title, Building or Site.
    WriteTitleTexts(xml, model);
    WriteBuildingSize(xml, model);
    WriteSite(xml, model);
    xml.EndElement();

    xml.StartElement("result");
    WriteEmptyElement(xml, "calculated");
    for (const ValueBlock& block : kValueBlocks) {
        // The selection is a set of bits, so several resolutions can be written in one file.
        if (model.m_resultSelection & block.resolution) WriteValueBlock(xml, block, model);
    }
    // Depends on there being a period record, not on the period block being selected. The first
    // record stands for the whole calculation, and without one both elements are left out.
    if (!model.m_periodResults.empty()) {
        WriteEnergyBalance(xml, model.m_periodResults.front());
        WriteKeyValues(xml, model, model.m_periodResults.front());
    }
}

/// Takes a document as XmlWriter does, and keeps only the place of its first number that is not finite.
class NonFiniteFinder {
public:
    bool Good() const { return m_place.empty(); }
    const std::string& Place() const { return m_place; }

    // Keeps the pointer and not a copy, which works because the names passed are literals.
    // EndElement does not go back to the parent, so the attributes of an element must come before
    // its first child, as they do in WriteDocument.
    void StartElement(const char* name) { m_element = name; }
    void EndElement() {}
    // Chosen for texts such as "n/a", which have nothing to check.
    void Attribute(const char* /*name*/, std::string_view /*text*/) {}
    void Attribute(std::string_view name, double number) {
        // Good() is part of the condition so that a later find does not replace the first. A NaN
        // or an infinity in the solar value of a record gives "values/@solar", which names the
        // attribute but not the month or hour.
        if (!std::isfinite(number) && Good()) m_place = std::string(m_element) + "/@" + std::string(name);
    }

private:
    const char* m_element = "";
    std::string m_place;
};

}  // namespace

// Empty when all the numbers are finite. Results of a resolution that is not selected are not
// looked at, since they would not be written either.
std::string FindNonFiniteResult(const CQEL02Data& model) {
    NonFiniteFinder finder;
    WriteDocument(finder, model);
    return finder.Place();
}

// Does not look for numbers that are not finite; a caller who cares has to ask FindNonFiniteResult
// first. Success is known only from Close, at the end.
bool WriteResultXml(const CQEL02Data& model, std::string_view path) {
    XmlWriter xml(path, "qeldata");
    WriteDocument(xml, model);
    return xml.Close();
}

}  // namespace qel
