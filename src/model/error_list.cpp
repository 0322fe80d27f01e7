/*
 * Collects a model's failures as coded records. The failing helpers return false, so a caller can
 * pass that straight on. Adding a record also clears m_noErrors, which ClearErrors sets again.
 */
#include "model/error_list.h"

#include <algorithm>

#include "model/country.h"
#include "platform/text.h"

namespace qel {

// Leaves two records, the path first and then the reason as free text.
bool ErrorList::FailFile(std::string_view path, std::string_view reason) {
    AddError(MessageCode::FileFailed, path);
    return Fail(MessageCode::FreeText, reason);
}

void ErrorList::AddMessage(std::string_view text) {
    if (m_mode == Mode::Interactive) {
        // Leaves m_noErrors as it was, unlike the other branch.
        m_messages.emplace_back(text);
    } else {
        AddError(MessageCode::FreeText, text);
    }
}

void ErrorList::SetErrorText(std::string_view text) {
    m_errorText = text;
    m_errorFlag = true;
}

bool ErrorList::FailWithText(std::string_view text) {
    SetErrorText(text);
    AddMessage(text);
    return false;
}

bool ErrorList::HasError(MessageCode code) const {
    return std::ranges::find(m_errorRecords, code, &CErrorRecord::m_code) != m_errorRecords.end();
}

bool ErrorList::TakeError153() {
    const auto record = std::ranges::find(m_errorRecords, MessageCode::Airtight, &CErrorRecord::m_code);
    if (record == m_errorRecords.end()) return false;
    // Erasing does not restore m_noErrors, even when no record remains.
    m_errorRecords.erase(record);
    return true;
}

// Keeps m_errorText and m_errorFlag, so the last fatal failure outlasts the clearing.
void ErrorList::ClearErrors() {
    m_noErrors = true;
    m_messages.clear();
    m_errorRecords.clear();
}

std::string ErrorList::ResourceText(Resource resource, const std::vector<std::string>& arguments) const {
    return IsCoreMode() ? std::string() : Substitute(CoreSettings().Text(resource), arguments);
}

void ErrorList::LoadResourceText(Resource resource, std::string& text) const {
    // Empty counts as not found, so in the core mode the caller's text stays.
    if (std::string found = ResourceText(resource); !found.empty()) text = std::move(found);
}

}  // namespace qel
