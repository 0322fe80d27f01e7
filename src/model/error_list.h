#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/message_code.h"
#include "platform/resource_text.h"

namespace qel {

/// Every run through the exports is in the core mode. Any other works with packed project files and catalogues.
enum class Mode : int {
    Interactive = 0,  ///< free texts are collected for a person to read, and questions may be asked
    Batch = 1,
    Core = 3,
};

struct CErrorRecord {
    MessageCode m_code{};
    std::vector<std::string> m_args;

    bool operator==(const CErrorRecord&) const = default;
};

/// What went wrong with one model. The records are the content of its messages file.
struct ErrorList {
    Mode m_mode = Mode::Core;
    std::vector<CErrorRecord> m_errorRecords;
    std::vector<std::string> m_messages;  ///< texts for people; no file carries them
    bool m_noErrors = true;               ///< nothing was found since the last check began
    std::string m_errorText;              ///< of the last fatal failure
    bool m_errorFlag = false;             ///< m_errorText has been set

    bool IsCoreMode() const { return m_mode == Mode::Core; }

    template <class... Texts>
    void AddError(MessageCode code, const Texts&... args) {
        m_errorRecords.push_back({code, {std::string(args)...}});
        m_noErrors = false;
    }

    /// Records the error and returns false: `return model.Fail(MessageCode::MissingElement, "io");`
    template <class... Texts>
    bool Fail(MessageCode code, const Texts&... args) {
        AddError(code, args...);
        return false;
    }

    /// Records that a file could not be opened or parsed, and why. Returns false.
    bool FailFile(std::string_view path, std::string_view reason);

    /// Records a free text; in the interactive mode it goes to m_messages instead.
    void AddMessage(std::string_view text);

    void SetErrorText(std::string_view text);

    /// Makes it the error text and records it as a message. Returns false.
    bool FailWithText(std::string_view text);

    /// Makes `text` the error text, and records a code in its place. Returns false.
    template <class... Texts>
    bool FailWithText(std::string_view text, MessageCode code, const Texts&... args) {
        SetErrorText(text);
        return Fail(code, args...);
    }

    bool HasError(MessageCode code) const;

    /// Removes the first finding that the zone is airtight, and tells whether there was one.
    bool TakeError153();

    void ClearErrors();

    /// A text for people with its arguments filled in; empty in the core mode.
    std::string ResourceText(Resource resource, const std::vector<std::string>& arguments = {}) const;

    /// Leaves `text` as it is when there is no such resource.
    void LoadResourceText(Resource resource, std::string& text) const;
};

}  // namespace qel
