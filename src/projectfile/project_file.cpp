// The frame of the packed project file: header, order of the sections and trailer, and reading and writing it whole.
#include "platform/files.h"
#include "platform/replace_file.h"
#include "platform/text.h"
#include "projectfile/conversions.h"
#include "projectfile/sections.h"

namespace qel {
namespace {

// Written as the last tag from version 306 on, and also used by FailAsCorrupt as the place to
// report when no tag was missed.
constexpr std::string_view kTrailer = "END OF QEL-DATA-FILE";

/// Stands in for the reason of a failed write where there are no texts: "åäö" in code page 1252.
constexpr const char* kNoReason = "\xE5\xE4\xF6";

// The initial values are what gets written. When reading, ReadProjectFile starts from version 0
// instead, so that a header cut short cannot pass for a current one.
struct Header {
    std::string signature = "QELcore";
    std::string variant = "VER3";
    int version = kCurrentFileVersion;
};

// Nothing here may depend on the version, because it is not known until the last line hands it to
// the archive. The Since and Before checks that follow rest on that call.
void TransferHeader(Archive& ar, Header& header) {
    constexpr size_t kSignatureWidth = 16, kVariantWidth = 8;  // bytes
    ar.FixedText(header.signature, kSignatureWidth, Trimmed::None);
    ar.FixedText(header.variant, kVariantWidth, Trimmed::None);
    ar(header.version);
    ar.Reserved<char>(6);  // the version's upper half, and two bytes that nothing uses
    ar.SetVersion(header.version);
}

// Stands before all sections because TransferGeneric picks one of two fields by country. The first
// number is written as 1 and ignored when read.
void TransferCountry(Archive& ar, CQEL02Data& model) {
    int unused = 1;
    int code = static_cast<int>(model.m_countryCode);
    ar(unused, code);
    // A code from a damaged archive must not change the country, and writing must not touch the
    // model.
    if (ar.IsReading() && !ar.IsDamaged()) model.SetCodeVersion(code);
}

// The order of the lines is the order in the file. A section with a version exists from that
// version on; for older files its content in the model is left to the conversions.
void TransferBody(Archive& ar, const Header& header, CQEL02Data& model, OldRecords& old) {
    if (ar.Since(311)) TransferCountry(ar, model);
    if (ar.Section("TITLE")) TransferTitle(ar, model);
    if (ar.Section("GENERIC")) TransferGeneric(ar, model);
    if (ar.Section("BUILDING")) TransferPlacements(ar, model, old);
    if (ar.Section("OPERATION_TIME")) TransferOperationTime(ar, model, old);
    if (ar.Section("HEATING_COOLING")) TransferHeatingCooling(ar, model);
    if (ar.Section("HEATPUMP", 503)) TransferHeatPumps(ar, model);
    if (ar.Section("COOLINGEQUIPMENT", 527)) TransferCoolingEquipment(ar, model);
    if (ar.Section("SOLARCOLLECTOR", 528)) TransferSolarCollectors(ar, model);
    if (ar.Section("ECONOMY")) TransferEconomy(ar, model);
    if (ar.Section("VENTILATION")) TransferVentilation(ar, model, old);
    if (ar.Section("VENTILATION_CONTROL", 506)) TransferVentilationControls(ar, model);
    if (ar.Section("PARTS_1D")) TransferParts1D(ar, model);
    if (ar.Section("MATERIAL")) TransferMaterials(ar, model);
    if (ar.Section("WINDOW")) TransferWindows(ar, model);
    if (ar.Section("OPERATING_CASE")) TransferOperatingCases(ar, model);
    if (ar.Section("COSTS")) TransferCosts(ar, model);
    if (ar.Section("FORMFACTORS")) TransferFormFactors(ar, model, old);
    if (ar.Section("SHADING")) TransferShadings(ar, model);
    // In files of this variant the block names of borders have a length before them instead of a
    // fixed width.
    if (ar.Section("ZONES")) TransferZones(ar, model, header.variant == "520_B");
    if (ar.Section("PARTS_2D", 306)) TransferParts2D(ar, model);
    if (ar.Section("CUSTOMREPORT", 306)) TransferCustomReports(ar, model);
    if (ar.Section("PARTS_3D", 413)) TransferParts3D(ar, model);
    if (ar.Since(529)) TransferSchedules(ar, model.m_scheduleTable, model);
    if (ar.Since(kFirstVersionWithClimate)) TransferClimate(ar, model);
    if (ar.Since(306)) ar.Tag(kTrailer);
}

/// Damage is named for the next tag, where the reader is found to be out of step, or else for the end of the file.
bool FailAsCorrupt(ErrorList& errors, std::string_view missedTag) {
    // The tag TITLE is shown as "Title", others as they are: missing WINDOW gives "Corrupt input
    // file at WINDOW".
    const std::string_view place = missedTag.empty() ? kTrailer : missedTag == "TITLE" ? "Title" : missedTag;
    const std::string text = "Corrupt input file at " + std::string(place);
    // For these two places interactive mode shows the message box here instead of going through
    // FailWithText. The result is false either way.
    if (errors.m_mode != Mode::Interactive || (place != "COOLINGEQUIPMENT" && place != "SOLARCOLLECTOR")) {
        return errors.FailWithText(text);
    }
    errors.SetErrorText(text);
    CoreSettings().m_messageBox(text, Buttons::Ok);
    return false;
}

}  // namespace

// The header is checked before TransferBody because the body is read straight into the model, with
// no copy to fall back on.
bool CQEL02Data::ReadProjectFile(std::string_view path) {
    const FileContents file = ReadFile(path);
    if (!file) return FailWithText(ResourceText(Resource::ProjectNotOpened, {std::string(path)}));
    m_isMultiZoneMaster = false;
    m_calcPrepared = false;

    Archive ar(file.bytes);
    Header header{.version = 0};
    TransferHeader(ar, header);
    m_loadedFileVersion = header.version;
    if (ar.IsDamaged() || !header.signature.starts_with("QEL") || header.version < kOldestFileVersion) {
        return FailWithText(ResourceText(Resource::NotAProjectFile));
    }
    // A newer file gets its own message, and must stop here since its layout is unknown to the
    // version checks.
    if (header.version > kCurrentFileVersion) return FailWithText(ResourceText(Resource::ProjectTooNew));

    OldRecords old;
    TransferBody(ar, header, *this, old);
    if (ar.IsDamaged()) return FailAsCorrupt(*this, ar.MissedTag());

    // Needs the old records, which the next call takes over by move, so the two cannot change
    // places.
    SettleReadValues(*this, old);
    ConvertOlderVersion(*this, std::move(old), path);
    // Comes after the conversions. Files without climate data skip it, and LoadProject reads the
    // climate separately for them.
    if (ar.Since(kFirstVersionWithClimate)) DeriveClimateValues();
    return true;
}

// The header's default version is the current one, so the newest layout is written and the
// branches for older files stay unused; that is why an empty set of old records will do.
bool CQEL02Data::WriteProjectFile(std::string_view path) {
    Archive ar;
    Header header;
    OldRecords none;
    TransferHeader(ar, header);
    TransferBody(ar, header, *this, none);

    // The extension counts in any letter case: house.qel gets the backup name house.QELBU, while
    // other extensions pass an empty name.
    const bool backedUp = EqualsIgnoringCase(Extension(path), ".QEL");
    if (ReplaceFile(path, ar.Written(), backedUp ? WithExtension(path, ".QELBU") : "")) return true;

    const std::string reason = ResourceText(Resource::ProjectNotWritten);
    return FailWithText(std::string(path) + " " + (reason.empty() ? kNoReason : reason) + " ");
}

}  // namespace qel
