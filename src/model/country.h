#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/error_list.h"
#include "platform/message_box.h"
#include "platform/resource_text.h"

namespace qel {

/// Whose building code applies, by international dialling code.
enum class Country : int { England = 44, Sweden = 46, Norway = 47 };

struct CountryNames {
    std::string_view name;
    std::string_view fileSuffix;  ///< of the catalogues that differ by country
};

/// The texts for people in one country's language.
using StringLibrary = std::map<Resource, std::string>;

/// Gives the string library at a path, or nothing when it cannot be loaded.
using StringLibraryLoader = std::function<std::optional<StringLibrary>(const std::string& path)>;

/// The library's country setting, which every new model copies, and what stands in for an application around it.
/// Only loading a packed project file changes it, so runs through the exports can share it between threads.
struct CQelCoreSettings {
    Country m_countryCode = Country::Sweden;
    std::optional<StringLibrary> m_codeDll;  ///< while there is none, the built-in texts serve
    std::string m_codeDllPath;

    /// The mode and the messages of the application's own model. In the core mode no string library is loaded.
    ErrorList m_application;
    StringLibraryLoader m_loader;  ///< without one, every load fails
    MessageBox m_messageBox = AlwaysCancel;

    /// Makes the country's string library the source of texts. After a failure the built-in texts serve.
    bool LoadCodeDll(Country country);

    /// Nothing for an unknown code; 0 stands for the stored one.
    std::optional<CountryNames> GetCountryNames(int countryCode = 0) const;

    /// Empty when the source in use lacks it.
    std::string_view Text(Resource resource) const;
};

/// The one global of the library.
CQelCoreSettings& CoreSettings();

}  // namespace qel
