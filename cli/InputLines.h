// Lines of a byte stream such as standard input.
#pragma once

#include <cstdio>
#include <functional>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Called once for each line, in order; the view lasts only for the call.
using TLineHandler = std::function<void(std::string_view line)>;

// Reads stream to its end in large blocks and hands on each line without its LF or CR LF. A last
// line without LF counts too; every other byte, NUL included, stays in its line. Returns the read
// error, if any, after the lines read before it.
std::error_code ReadInputLines(std::FILE* stream, const TLineHandler& on_line);

}  // namespace polinom::cli
