#pragma once

#include <string>

namespace qel {

enum class ReadStatus : int {
    Ok = 0,
    NoResultFileNamed = 4,  ///< a warning: the read goes on
    FileFailed = 5,
    MissingElement = 8,
};

/// The last thing that went wrong in a legacy read, in words. It never reaches the messages file.
struct ReadLog {
    ReadStatus m_status = ReadStatus::Ok;
    std::string m_lastLogText;
};

}  // namespace qel
