#pragma once

#include <string>
#include <string_view>

namespace qel {

/// The text as UTF-8 that XML allows. Bytes that are not UTF-8 are taken as code page 1252, and what is still no
/// character of XML becomes U+FFFD, the replacement character.
std::string XmlSafeText(std::string_view bytes);

}  // namespace qel
