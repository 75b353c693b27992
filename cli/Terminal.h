// What differs between systems where a command-line program meets its caller: the arguments, the
// standard streams' modes and the console. On Linux the bytes go as they are; a Windows console
// takes characters, not bytes, and its code page may be any.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace polinom::cli {

// The program's arguments after its name, in UTF-8. On Windows they are read from the wide command
// line, whatever the system's code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams pass their bytes unchanged: on Windows, out of text mode, which would
// turn LF into CR LF on the way out and end the input at a Ctrl+Z byte.
void PrepareStandardStreams();

// Whether stream is a Windows console (never elsewhere).
bool IsConsole(std::FILE* stream);

// Whether a person types what stream reads: a terminal, or a Windows console.
bool IsTypedAt(std::FILE* stream);

// The keys that end what is typed at such a stream, as its system's convention is.
std::string_view EndOfTypingKeys();

// Writes UTF-8 text to a console as characters; returns the error.
std::error_code WriteToConsole(std::FILE* stream, std::string_view utf8);

// Reads the next characters typed at a console as UTF-8, at most about size bytes; 0 at the end
// of the input: a line that begins with Ctrl+Z, as the console's convention is.
std::size_t ReadFromConsole(std::FILE* stream, char* buffer, std::size_t size, std::error_code& error);

}  // namespace polinom::cli
