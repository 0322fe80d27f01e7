// How the input checks report. Every finding leaves a text for people and a record for the messages file.
#pragma once

#include <string>
#include <utility>

#include "model/error_list.h"
#include "platform/text.h"

namespace qel {

template <class... Texts>
void Report(ErrorList& errors, MessageCode code, std::string message, const Texts&... args) {
    errors.m_messages.push_back(std::move(message));
    errors.AddError(code, args...);
}

/// A finding whose code follows from its resource text, and whose arguments serve both.
template <class... Texts>
void Report(ErrorList& errors, Resource resource, const Texts&... args) {
    Report(errors, MessageCodeFromErrorNumber(static_cast<int>(resource)),
           errors.ResourceText(resource, {std::string(args)...}), args...);
}

/// A finding that has no code of its own is recorded as a free text.
inline void ReportText(ErrorList& errors, const std::string& text) {
    Report(errors, MessageCode::FreeText, text, text);
}

/// The record has the library's own wording, since the core mode has no resource texts.
inline void ReportText(ErrorList& errors, Resource resource, const std::string& name) {
    Report(errors, MessageCode::FreeText, errors.ResourceText(resource, {name}),
           Substitute(BuiltInText(resource), {name}));
}

}  // namespace qel
