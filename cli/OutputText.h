// The memo's text in the form a terminal or a pipe expects.
#pragma once

#include <string>
#include <string_view>

namespace polinom::cli {

// The memo's code page 1251 text as UTF-8, each CR LF turned into LF.
std::string Utf8WithLineFeeds(std::string_view memo_text);

}  // namespace polinom::cli
