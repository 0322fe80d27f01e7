// What the readers of the four files share: opening a document, finding its elements, and words that stand for
// values.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/error_list.h"
#include "xmlinput/xml_file.h"

namespace qel {

/// Loads a file and finds its top element. Null, with the cause recorded, when either fails.
CXmlNode OpenDocument(CXmlFile& file, std::string_view path, std::string_view topElement, ErrorList& errors);

/// Which version the message about a wrong one names.
enum class ReportVersion { Expected, Found };

bool CheckVersion(CXmlNode top, ReportVersion report, ErrorList& errors);

/// Like Find, but a missing element is recorded. A null start gives null and no second record, so calls can nest.
CXmlNode Require(CXmlNode start, std::string_view name, ErrorList& errors);

/// Like Find, for one of a list of like elements (walls, units): the search ends where the next of them begins, so
/// that none takes over its neighbour's content.
CXmlNode FindOwn(CXmlNode owner, std::string_view name);

/// What FindOwn finds, and its later siblings of the same name that also belong to `owner`.
std::vector<CXmlNode> FindAllOwn(CXmlNode owner, std::string_view name);

/// Among `first` and its later namesakes, the first whose "name" attribute is `chosenName`.
CXmlNode FindChosen(CXmlNode first, std::string_view chosenName);

template <class Value>
struct Word {
    std::string_view text;
    Value value;
};

/// The value that a text stands for; nothing when it is none of the words.
template <class Value, size_t N>
std::optional<Value> ValueOfWord(const Word<Value> (&words)[N], std::string_view text) {
    for (const Word<Value>& word : words) {
        if (word.text == text) return word.value;
    }
    return std::nullopt;
}

}  // namespace qel
