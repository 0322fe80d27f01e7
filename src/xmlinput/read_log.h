#pragma once

#include <string>
#include <string_view>

namespace qel {

enum class ReadStatus : int {
    Ok = 0,
    Logged = 1,             ///< a text was noted, and the read went on
    NoResultFileNamed = 4,  ///< a warning: the read goes on
    FileFailed = 5,
    MissingElement = 8,
};

/// The last thing that went wrong in the read of a run file or a legacy project. It never reaches the messages file.
struct ReadLog {
    ReadStatus m_status = ReadStatus::Ok;
    std::string m_lastLogText;

    void Log(std::string_view text, ReadStatus status = ReadStatus::Logged);
};

}  // namespace qel
