#include "model/country.h"

namespace qel {

CQelCoreSettings& CoreSettings() {
    static CQelCoreSettings settings;
    return settings;
}

}  // namespace qel
