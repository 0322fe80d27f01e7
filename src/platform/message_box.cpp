#include "platform/message_box.h"

namespace qel {

Answer AlwaysCancel(std::string_view /*text*/, Buttons /*buttons*/) {
    return Answer::Cancel;
}

}  // namespace qel
