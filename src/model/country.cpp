/*
 * Switches the library between countries and supplies the texts that go with them. SetCodeVersion
 * has LoadCodeDll replace the string library, then stores the resulting country in both the shared
 * settings and the model. Text reads from whichever source is left in place.
 */
#include "model/country.h"

#include "model/project_model.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace qel {
namespace {

std::optional<CountryNames> NamesOf(Country country) {
    switch (country) {
        case Country::England: return CountryNames{"ENGLAND", "_ENG"};
        case Country::Sweden: return CountryNames{"SWEDEN", ""};
        case Country::Norway: return CountryNames{"NORWAY", "_NOR"};
    }
    // Reached for any number outside the enumeration, which a cast from int can produce.
    return std::nullopt;
}

}  // namespace

bool CQelCoreSettings::LoadCodeDll(Country country) {
    if (m_application.IsCoreMode() || country == m_countryCode) return true;
    // The old library goes before the new one is tried, so a failed load leaves the built-in texts
    // and not those of another country.
    m_codeDll.reset();
    m_codeDllPath.clear();
    if (country == Country::Sweden) return true;

    // Norway, for example, gives CORELANG047.DLL.
    const std::string path = LibraryFolder() + "\\CORELANG0" + FormatInt(static_cast<int>(country)) + ".DLL";
    if (m_loader) m_codeDll = m_loader(path);
    if (!m_codeDll) {
        m_application.AddMessage("Code-DLL " + path + " can't be loaded!");
        return false;
    }
    m_codeDllPath = path;
    return true;
}

std::optional<CountryNames> CQelCoreSettings::GetCountryNames(int countryCode) const {
    return NamesOf(countryCode == 0 ? m_countryCode : static_cast<Country>(countryCode));
}

std::string_view CQelCoreSettings::Text(Resource resource) const {
    if (!m_codeDll) return BuiltInText(resource);
    const auto text = m_codeDll->find(resource);
    // The view points into the loaded library and ends with it, so it must not be kept across a
    // change of country.
    return text == m_codeDll->end() ? std::string_view() : text->second;
}

CQelCoreSettings& CoreSettings() {
    static CQelCoreSettings settings;
    return settings;
}

void CQEL02Data::SetCodeVersion(int countryCode) {
    const auto country = static_cast<Country>(countryCode);
    // An unknown code changes nothing. That includes 0, which stands for the stored country only
    // in GetCountryNames.
    if (!NamesOf(country)) return;
    CQelCoreSettings& settings = CoreSettings();
    // The country is stored after the load because LoadCodeDll compares with the stored one; set
    // beforehand, it would make every load look done already.
    settings.m_countryCode = settings.LoadCodeDll(country) ? country : Country::Sweden;
    m_countryCode = settings.m_countryCode;
}

}  // namespace qel
