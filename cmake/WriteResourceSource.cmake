# Writes OUTPUT, a C++ source that registers INPUT's bytes, text or image alike, as the resource
# NAME. Every byte is written as a hexadecimal escape, so no content can end the literal early.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
string(LENGTH "${escaped}" length)
set(lines "")
set(line_length 128)  # 32 bytes of four characters each
foreach(start RANGE 0 ${length} ${line_length})
  string(SUBSTRING "${escaped}" ${start} ${line_length} line)
  string(APPEND lines "\n    \"${line}\"")
endforeach()
file(WRITE ${OUTPUT} "#include <string_view>

#include \"polinom/platform/Resources.h\"

namespace {
constexpr char kBytes[] =${lines};
const polinom::TResourceRegistration registration(\"${NAME}\", std::string_view(kBytes, sizeof kBytes - 1));
}  // namespace
")
