#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/project_model.h"
#include "xmlinput/current/project_choices.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Some hours of one weekday in some weeks, as the file gives them: counted from 1, the last ones included.
struct CAutdataPeriod {
    int m_dayOfWeek = 0;
    int m_firstHour = 0;
    int m_lastHour = 0;
    int m_firstWeek = 0;
    int m_lastWeek = 0;
};

/// Reads the chosen activity of one activities file ("autdata") into hour sets and shading schedules.
class CAutdataReader {
public:
    CAutdataReader(CQEL02Data& model, const ProjectChoices& choices) : m_model(model), m_choices(choices) {}

    bool Open(std::string_view path);

private:
    bool ReadActivities(CXmlNode root);
    bool ReadUsage(CXmlNode activity);
    bool ReadVentilation(CXmlNode activity);

    /// Gives each unit that the activity does not name an hour set without periods, and records that it never runs.
    /// Without one of its own, the calculation would run it on whichever schedule was read last.
    void LeaveUnscheduledUnitsOff(const std::set<std::string, std::less<>>& scheduled);
    bool ReadShading(CXmlNode activity);
    bool ReadShadingState(CXmlNode state, CDriftData& hourSet);

    /// The period that a state names; null, with the cause recorded, when there is none.
    const CAutdataPeriod* GetPeriod(CXmlNode state);
    bool ReadPeriods();

    CQEL02Data& m_model;
    const ProjectChoices& m_choices;
    CXmlFile m_xmlFile;
    std::map<std::string, CAutdataPeriod> m_periods;  ///< read when the first is needed
};

}  // namespace qel
