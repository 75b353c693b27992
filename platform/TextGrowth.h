// Growing an 8-bit text by bytes written in place, without first filling them with zeros: a
// result or an input of tens of megabytes is then written once, not twice.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "polinom/platform/SysUtils.h"

namespace polinom {

// Extends text by size bytes at its end, which fill writes, and returns how many of them fill
// kept: fill returns the count of bytes it wrote at the start of its room, and the text ends
// after them. When fill raises, the text is left as it was and the error goes on. The room comes
// from the text's capacity where it suffices, so reserve first to keep the text in place.
std::size_t AppendWritten(AnsiString& text, std::size_t size, const std::function<std::size_t(std::span<char>)>& fill);

}  // namespace polinom
