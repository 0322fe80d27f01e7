/*
 * Carries a block's model through reading, input check, calculation, result check and writing.
 * ReadBlock and CalculateAlone both end in CheckResults with the model in the role of the run too,
 * so a failure is recorded in the model itself. Steps that can stop a run return false, whereas a
 * result file that cannot be written leaves a flag and a message.
 */
#include "multizone/blocks.h"

#include "engine/workspace.h"
#include "results/messages_file.h"
#include "results/result_file.h"
#include "xmlinput/preprocessor.h"

namespace qel {

std::string DescribeBlock(const CZoneDataX& block) {
    return "file: " + block.m_inputFile + " Zone: " + block.m_name + " ";
}

bool ReadBlock(const std::string& inputFile, CQEL02Data& model) {
    // The result file repeats the site and the size, so those can be refused before anything is calculated.
    return CQELPreProcess(inputFile, model).ReadProject() && CheckResults(model, model);
}

bool CheckCoupledZone(CQEL02Data& zone) {
    const size_t earlierRecords = zone.m_errorRecords.size();
    // After a failed check the zone still passes if error 153 can be taken back and the record
    // count is again what it was. With 2 records before, 3 remaining means another failure.
    return zone.CheckInput() || (zone.TakeError153() && zone.m_errorRecords.size() == earlierRecords);
}

void MergeConstructions(const Building& zone, Building& master) {
    for (const CMaterialdata& material : zone.m_materials) {
        // The first record of a name wins, so the order in which zones are merged decides between
        // namesakes.
        if (!FindByName(master.m_materials, material.m_name)) master.m_materials.push_back(material);
    }
    for (const CVaggardata& wall : zone.m_wallParts) {
        if (!FindByName(master.m_wallParts, wall.m_name)) master.m_wallParts.emplace_back().CopyFrom(wall);
    }
}

bool SettlePeriod(CQEL02Data& run, int daysInYear) {
    if (!run.m_lastDayGiven) run.m_lastDay = daysInYear;
    const bool withinYear = run.m_firstDay >= 1 && run.m_firstDay <= run.m_lastDay && run.m_lastDay <= daysInYear;
    return withinYear || run.Fail(MessageCode::DayOutOfRange);
}

bool CalculateAlone(CBerakning& workspace, int firstDay, int lastDay, CQEL02Data& model) {
    model.m_keepAllHours = model.WritesHours();
    if (!workspace.Calculate(firstDay, lastDay, model)) return false;
    model.BuildPeriodResults();
    return CheckResults(model, model);
}

bool CheckResults(const CQEL02Data& model, ErrorList& run) {
    const std::string place = FindNonFiniteResult(model);
    if (place.empty()) return true;
    return run.FailWithText("An extreme value in " + model.m_projectPath +
                            " or its files leaves no finite number for " + place);
}

void WriteResultFile(const CQEL02Data& model, CQEL02Data& run) {
    if (WriteResultXml(model, model.m_outputPath)) return;
    run.m_resultFileMissing = true;
    run.AddMessage("Could not write the result file: " + model.m_outputPath);
}

void WriteMessages(const CQEL02Data& model) {
    WriteMessagesFile(model.m_errorRecords, model.m_logPath);
}

}  // namespace qel
