#pragma once

#include "platform/message_box.h"

namespace qel {

/// Whose building code applies, by international dialling code.
enum class Country : int { England = 44, Sweden = 46, Norway = 47 };

/// The library's country setting, which every new model copies. Only loading a packed project file changes it.
struct CQelCoreSettings {
    Country m_countryCode = Country::Sweden;
    MessageBox m_messageBox = AlwaysCancel;
};

/// The one global of the library.
CQelCoreSettings& CoreSettings();

}  // namespace qel
