#pragma once

#include <string>

#include "model/calendar.h"
#include "model/country.h"

namespace qel {

/// The version that every XML input of the current form must state.
constexpr int kInputFormatVersion = 5;

/// The bits of the result selection.
enum ResultResolution : int {
    kHourlyResults = 1,
    kDailyResults = 2,
    kWeeklyResults = 4,
    kMonthlyResults = 8,
    kPeriodResults = 16,
    kAllResults = 31,
};

/// Where a model comes from, what is calculated, and where the outcome goes.
struct RunSettings {
    std::string m_projectPath;
    std::string m_outputPath;     ///< the result file
    std::string m_logPath;        ///< the messages file; none is written when this is empty
    std::string m_catalogFolder;  ///< catalogues, norm file and climate files, outside the core mode
    int m_resultSelection = kMonthlyResults;
    int m_firstDay = 1;                  ///< of the year
    int m_lastDay = kDaysPerCommonYear;  ///< included
    bool m_lastDayGiven = false;         ///< if not, the period ends with the climate's year
    int m_inputFormatVersion = 0;        ///< as stated by the last XML file read
    bool m_xmlInput = false;
    bool m_legacyForm = false;          ///< read from a legacy project, whose own names the input check uses
    bool m_calculatedByBlocks = false;  ///< reading the run file has already calculated the model's coupled zones
    bool m_resultFileMissing = false;   ///< a result file of the run could not be written
    Country m_countryCode = CoreSettings().m_countryCode;

    bool WritesHours() const { return (m_resultSelection & kHourlyResults) != 0; }
};

struct CBasicData {
    std::string m_owner;
    std::string m_address;
    std::string m_zipCode;
    std::string m_city;
};

/// Texts that describe the project. No calculation depends on them.
struct Title {
    CBasicData m_basicData;
    std::string m_description;
    std::string m_buildingName;
    std::string m_titleDate;
    std::string m_titleText1;
    std::string m_titleText2;
    std::string m_applicationName;
    std::string m_companyName;
    std::string m_calcDate;  ///< of the last calculation
    std::string m_calcTime;
};

}  // namespace qel
