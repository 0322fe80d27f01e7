/*
 * Parses a document with libxml2, changes its tree in place and writes the tree back as text. The
 * constructor fills the word lists from samples and documentation, and the mutating methods only
 * read them, through Choose. Each round picks its element afresh from the root, because the round
 * before may have freed some. Text without a root goes to byte mutation instead.
 */
#include "xml_mutator.h"

#include <libxml/parser.h>

#include <memory>

#include "platform/numbers.h"
#include "platform/text.h"

namespace qel::fuzz {
namespace {

using Document = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

const xmlChar* ToXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string FromXml(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Document Parse(const std::string& text) {
    // Silences libxml2 for this one parse, after which its default handler is put back. Text that
    // is not well-formed gives null.
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET),
                      xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return document;
}

std::string ToText(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return FromXml(xmlBufferContent(buffer.get()));
}

std::string ValueOf(const xmlAttr* attribute) {
    return attribute && attribute->children ? FromXml(attribute->children->content) : "";
}

bool IsNumber(std::string_view text) {
    return TakeDouble(text).has_value();
}

void Collect(xmlNode* element, std::map<std::string, std::vector<xmlNode*>>& byName) {
    byName[FromXml(element->name)].push_back(element);
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        Collect(child, byName);
    }
}

/// Each kind of element is as likely as any other, however many there are of it, but more so for each attribute.
xmlNode* PickElement(xmlNode* root, Random& random) {
    // One element stands for each name, so fifty of one name weigh no more than a single one of
    // another. A chosen element with three attributes is entered four times, a bare one once.
    std::map<std::string, std::vector<xmlNode*>> byName;
    Collect(root, byName);
    std::vector<xmlNode*> candidates;
    for (const auto& [name, elements] : byName) {
        xmlNode* element = random.Pick(elements);
        candidates.push_back(element);
        for (const xmlAttr* each = element->properties; each; each = each->next) candidates.push_back(element);
    }
    return random.Pick(candidates);
}

}  // namespace

XmlMutator::XmlMutator(const std::vector<Files>& samples) {
    for (const Files& files : samples) {
        for (const auto& [name, text] : files) Learn(xmlDocGetRootElement(Parse(text).get()));
    }
    for (const auto& [name, page] : SourceFolder("docs/formats", ".md")) {
        for (std::string_view rest = page; !rest.empty();) {
            const std::string word(TakeField(rest, "`"));
            // 0 means a valid name. Pieces of the page that hold spaces fail this, but a lone word
            // of prose between two backticks passes.
            if (xmlValidateNCName(ToXml(word), 0) == 0) m_documented.insert(word);
        }
    }
}

void XmlMutator::Learn(xmlNode* element) {
    const std::string name = FromXml(element->name);
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        m_attributes[name].insert(FromXml(attribute->name));
        // Values are kept by attribute name alone, so one seen on one element can turn up on
        // another.
        m_values[FromXml(attribute->name)].insert(ValueOf(attribute));
    }
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        m_children[name].insert(ToText(child));
        Learn(child);
    }
}

void XmlMutator::Mutate(std::string& document, Random& random) const {
    const Document parsed = Parse(document);
    xmlNode* root = xmlDocGetRootElement(parsed.get());
    if (!root || random.OneIn(12)) return MutateBytes(document);
    // An execution costs far more than a mutation, so it may as well try several.
    do MutateElement(PickElement(root, random), random);
    while (random.OneIn(2));
    // Only the root is written, so a declaration or comment outside it is lost.
    document = ToText(root);
}

void XmlMutator::MutateElement(xmlNode* element, Random& random) const {
    // The root can only gain children: a sibling would break the document, and freeing it would
    // leave Mutate with a dead pointer. For other elements, 4 draws of 16 change the structure and
    // 12 an attribute.
    const bool isRoot = element == xmlDocGetRootElement(element->doc);
    switch (isRoot ? 0 : random.Below(16)) {
        case 0: return AddChild(element, random);
        case 1: return AddChild(element->parent, random);
        case 2: xmlAddNextSibling(element, xmlCopyNode(element, 1)); return;
        case 3: xmlUnlinkNode(element), xmlFreeNode(element); return;
        default: return MutateAttribute(element, random);
    }
}

void XmlMutator::MutateAttribute(xmlNode* element, Random& random) const {
    const std::string name = Choose(m_attributes, FromXml(element->name), random);
    if (random.OneIn(10)) {
        xmlUnsetProp(element, ToXml(name));
        return;
    }
    const xmlAttr* present = xmlHasProp(element, ToXml(name));
    std::string value = present ? ValueOf(present) : "";
    if (value == "true") {
        value = "false";
    } else if (IsNumber(value)) {
        value = MutateNumber(value, random);
    } else if (m_values.contains(name)) {
        value = Choose(m_values, name, random);
    } else {
        // Learn records a value for each attribute name it sees, so only documented words that no
        // sample uses as an attribute get here.
        value = random.OneIn(2) ? "true" : MutateNumber(value, random);
    }
    xmlSetProp(element, ToXml(name), ToXml(value));
}

void XmlMutator::AddChild(xmlNode* element, Random& random) const {
    const std::string choice = Choose(m_children, FromXml(element->name), random);
    const Document child = Parse(choice.starts_with('<') ? choice : "<" + choice + "/>");
    // The parsed fragment is freed on return, so the tree gets a copy that belongs to its own
    // document.
    if (child) xmlAddChild(element, xmlDocCopyNode(xmlDocGetRootElement(child.get()), element->doc, 1));
}

std::string XmlMutator::Choose(const std::map<std::string, Words>& seen, const std::string& key, Random& random) const {
    const auto words = seen.find(key);
    // One draw in eight ignores a known key. Pick needs a range that is not empty, so the
    // documentation must yield at least one word.
    return random.Pick(words == seen.end() || random.OneIn(8) ? m_documented : words->second);
}

}  // namespace qel::fuzz
