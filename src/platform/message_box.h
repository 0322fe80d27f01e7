// Questions and notices for a person. The library has no windows, so a message box is a function that a program
// with a user may replace. The one in use belongs to the settings object of model/country.h:
//
//     if (CoreSettings().m_messageBox(text, Buttons::RetryCancel) == Answer::Retry) ...
#pragma once

#include <functional>
#include <string_view>

namespace qel {

enum class Buttons { Ok, RetryCancel };
enum class Answer { Cancel, Retry };

using MessageBox = std::function<Answer(std::string_view text, Buttons buttons)>;

/// The message box of a program without a user: it shows nothing.
Answer AlwaysCancel(std::string_view text, Buttons buttons);

}  // namespace qel
