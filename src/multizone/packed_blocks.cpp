#include "multizone/packed_blocks.h"

namespace qel {

bool ConvertBlocksToPackedFiles(CQEL02Data& master) {
    return master.Fail(MessageCode::FreeText, "Blocks cannot be converted yet");
}

}  // namespace qel
