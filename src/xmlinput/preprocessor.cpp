/*
 * Reads a project into the model by trying the current form first and the legacy form second. The
 * format version that the first try leaves in the model decides whether the second may run. The
 * legacy try loads the file into m_xml, which LegacyReader then reads. ReadNamedFiles asks the two
 * readers in the same order, but on a document of its own and without a model.
 */
#include "xmlinput/preprocessor.h"

#include <ctime>
#include <exception>
#include <new>
#include <optional>

#include "platform/clock.h"
#include "xmlinput/current/qutdata_reader.h"
#include "xmlinput/legacy/legacy_reader.h"

namespace qel {
namespace {

void SetTitleInformation(Title& title) {
    title.m_titleText1.clear();
    title.m_titleText2.clear();
    title.m_titleDate = FormatDate(std::time(nullptr));
    title.m_applicationName = "QEL-Energy";
    title.m_companyName = "Kelvora AB 2026";
}

}  // namespace

bool CQELPreProcess::ReadProject() {
    m_model.m_xmlInput = true;
    m_model.m_projectPath = m_projectPath;
    m_model.m_inputFormatVersion = 0;  // the run's own model still holds the run file's version
    bool read = CQutdataReader(m_model).Load(m_projectPath);
    if (!read) {
        // A file of the current version that fails keeps its own errors; trying it as legacy would
        // clear them.
        const bool isCurrentForm = m_model.m_inputFormatVersion == kInputFormatVersion;
        read = !isCurrentForm && ReadLegacyProject();
    }
    if (read) m_model.WarnOfColdHotWater();
    return read;
}

NamedFiles CQELPreProcess::ReadNamedFiles(std::string_view projectPath) {
    CXmlFile xml;
    if (!xml.Load(projectPath)) return {};
    if (const std::optional<NamedFiles> current = CQutdataReader::NamedFilesOf(xml)) return *current;
    return legacy::LegacyReader::NamedFilesOf(xml);
}

bool CQELPreProcess::LoadDocument() {
    if (m_xml.Load(m_projectPath)) return true;
    Log("Error: Could not open " + m_projectPath + "|", ReadStatus::FileFailed);
    return m_model.FailFile(m_projectPath, m_xml.Failure());
}

bool CQELPreProcess::ReadLegacyProject() {
    // Drops what the failed try at the current form reported, so that only errors of the legacy
    // read remain.
    m_model.ClearErrors();
    m_model.m_legacyForm = true;
    if (!LoadDocument()) return false;
    try {
        SetTitleInformation(m_model);
        return legacy::LegacyReader(m_xml, m_model, *this).Read();
    } catch (const std::bad_alloc&) {
        throw;  // has a return code of its own
    } catch (const std::exception& failure) {
        return m_model.Fail(MessageCode::FreeText, failure.what());
    }
}

}  // namespace qel
