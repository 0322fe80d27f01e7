// Loading a project outside the core mode: the norm file, the packed project file and the climate.
#include <algorithm>

#include "model/project_model.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "projectfile/archive.h"
#include "projectfile/catalogue_folder.h"

namespace qel {
namespace {

void SetProductNames(CQEL02Data& model) {
    if (model.m_mode != Mode::Interactive) model.m_applicationName = model.IsCoreMode() ? "QELcore" : "QEL ONLINE";
    model.m_companyName = "Kelvora AB";
}

/// One number a line. A line that is missing or begins with no number leaves its value as it is.
void ReadNormFile(CQEL02Data& model) {
    const std::string fileName = "Ql_norm.std";
    const FileContents file = ReadCatalogueFile(model.m_catalogFolder, fileName);
    if (!file) {
        model.SetErrorText(model.ResourceText(Resource::NormFileNotOpened, {model.m_catalogFolder + "\\" + fileName}));
        return;
    }
    LineReader lines(file.bytes);
    const auto read = [&lines](double& value) {
        std::string_view line = lines.Next().value_or("");
        value = TakeDouble(line).value_or(value);
    };
    std::ranges::for_each(model.m_normValues1, read);
    std::ranges::for_each(model.m_normValues2, read);
    std::ranges::for_each(model.m_normValues3, read);
    read(model.m_externalSurfaceCoefficient);
    read(model.m_processToHeat);
    read(model.m_internalSurfaceCoefficient);

    model.m_normValues2Copy = model.m_normValues2;
    model.m_externalSurfaceCoefficientNorm = model.m_externalSurfaceCoefficient;
    model.m_internalSurfaceCoefficientNorm = model.m_internalSurfaceCoefficient;
}

void ClearSettingsNotUsedInEngland(StoredValues& stored) {
    for (const int flag : {4, 13, 14, 15, 16, 17, 18}) stored.m_genericFlags[flag] = 0;
    stored.m_genericInt10 = 0;
    stored.m_genericInt11 = 0;
}

/// Never the project file itself, nor that of a project whose name differs only after its last dot.
std::string OutputPath(std::string_view projectPath) {
    const std::string_view extension = Extension(projectPath);
    if (!EqualsIgnoringCase(extension, ".qel")) return std::string(projectPath) + ".qdt";
    return WithExtension(projectPath, extension == ".QEL" ? ".QDT" : ".qdt");
}

/// A name that the resources lack repeats the one before it.
void BuildPart3DTypeNames(CQEL02Data& model) {
    constexpr int kConsecutiveNames = 49;
    std::vector<std::string>& names = model.m_part3DTypeNames;
    std::string text;
    const auto append = [&](Resource resource) {
        model.LoadResourceText(resource, text);
        names.push_back(Substitute("(%d) %s", {FormatInt(static_cast<int>(names.size()) + 1), text}));
    };
    names.clear();
    for (int i = 0; i < kConsecutiveNames; ++i) append(Resource::ReportValue1 + i);
    append(Resource::ReportValue50);
    append(Resource::ReportValue51);
}

}  // namespace

bool CQEL02Data::LoadProject(std::string_view path) {
    m_errorText.clear();
    m_errorFlag = false;
    m_calcPrepared = false;
    SetProductNames(*this);
    if (m_catalogFolder.empty()) {
        SetErrorText("No catalogue folder is set");
        return false;
    }

    ReadNormFile(*this);
    ReadProjectFile(path);
    if (m_countryCode == Country::England) ClearSettingsNotUsedInEngland(*this);
    m_outputPath = OutputPath(path);
    m_projectPath = path;
    BuildPart3DTypeNames(*this);
    if (m_errorFlag) return false;

    // A climate that is not found is left for the input check to report.
    m_climateLoaded = m_loadedFileVersion >= kFirstVersionWithClimate || ReadClimate("");
    return true;
}

}  // namespace qel
