#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

namespace qel::test {
namespace {

struct CommaNumbers : std::numpunct<char> {
    CommaNumbers() : std::numpunct<char>(1) {}  // no locale may delete it
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

// Few machines have such a locale installed, so one is compiled here.
CommaLocale::CommaLocale() {
    const std::string characters = m_folder.Write(
        "characters", "<code_set_name> ANSI_X3.4-1968\n<escape_char> /\nCHARMAP\n<U0000>..<U007F> /x00\nEND CHARMAP\n");
    const std::string source =
        m_folder.Write("source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
    // Its status only tells that the other categories are missing.
    std::ignore = std::system(
        ("localedef -c --quiet -f '" + characters + "' -i '" + source + "' '" + m_folder.Path("comma") + "'").c_str());

    setenv("LOCPATH", m_folder.Path().c_str(), 1);
    const bool found = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    unsetenv("LOCPATH");
    if (!found) throw std::runtime_error("localedef made no locale");

    static CommaNumbers numbers;
    std::locale::global(std::locale(m_before, &numbers));
}

CommaLocale::~CommaLocale() {
    std::locale::global(m_before);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace qel::test
