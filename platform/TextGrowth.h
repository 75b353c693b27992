// Growing an 8-bit text by bytes written in place: one path for writing a result or an input of
// tens of megabytes straight into the text, without first filling the room with zeros where the
// standard library allows it.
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
