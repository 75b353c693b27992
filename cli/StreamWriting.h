// Writing that reports its failure: a closed descriptor, a pipe without reader, a full disk.
#pragma once

#include <cstdio>
#include <string_view>
#include <system_error>

namespace polinom::cli {

// Writes bytes in one call, without flushing; returns the error. Bytes may still wait in the
// stream's buffer, so only FlushStream tells that all of them went out. To a Windows console the
// bytes are UTF-8 text, written as its characters.
std::error_code WriteBytes(std::FILE* stream, std::string_view bytes);

// Flushes the stream; returns the error.
std::error_code FlushStream(std::FILE* stream);

// Writes bytes in one call and flushes the stream; returns the error of either. A pipe whose
// reader is gone reports EPIPE here only while SIGPIPE is ignored.
std::error_code WriteWhole(std::FILE* stream, std::string_view bytes);

// The stream's descriptor when it writes to a pipe; -1 otherwise.
int PipeDescriptor(std::FILE* stream);

// When stream writes to a pipe, asks for its buffer to be widened to a megabyte: a result of tens
// of megabytes then passes to the reader in a sixteenth of the hand-overs the default 64 KB
// takes. Only a request: a pipe that stays as it was is written all the same.
void WidenPipe(std::FILE* stream);

}  // namespace polinom::cli
