/*
 * Keeps only the latest entry, and sets the status first so that it holds even if copying the text
 * throws.
 */
#include "xmlinput/read_log.h"

#include <exception>

namespace qel {

void ReadLog::Log(std::string_view text, ReadStatus status) {
    m_status = status;
    try {
        m_lastLogText = text;
    } catch (const std::exception&) {
        m_lastLogText = "Okänt fel uppstod i CQELPreProcess::Log()";
    }
}

}  // namespace qel
