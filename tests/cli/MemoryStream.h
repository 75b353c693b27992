// C streams over memory (over a temporary file on Windows, which has no memory streams), for the
// parts of polinom-cli that read and write a FILE.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace polinom::testing {

// A stream that reads the bytes of a string, NUL bytes included.
class TInputStream {
public:
    explicit TInputStream(std::string bytes) : FBytes(std::move(bytes)) {
#if defined(_WIN32)
        FStream = std::tmpfile();
        if (FStream != nullptr) {
            std::fwrite(FBytes.data(), 1, FBytes.size(), FStream);
            std::rewind(FStream);
        }
#else
        // fmemopen refuses a zero size; an empty input is a stream at its end from the start.
        FStream = FBytes.empty() ? std::fopen("/dev/null", "r") : ::fmemopen(FBytes.data(), FBytes.size(), "r");
#endif
        if (FStream == nullptr) ADD_FAILURE() << "cannot open the input stream";
    }
    ~TInputStream() {
        if (FStream != nullptr) std::fclose(FStream);
    }
    TInputStream(const TInputStream&) = delete;
    TInputStream& operator=(const TInputStream&) = delete;

    std::FILE* Get() const { return FStream; }

private:
    std::string FBytes;
    std::FILE* FStream = nullptr;
};

// A stream whose bytes are kept in memory.
class TOutputStream {
public:
#if defined(_WIN32)
    TOutputStream() : FStream(std::tmpfile()) {
#else
    TOutputStream() : FStream(::open_memstream(&FBuffer, &FSize)) {
#endif
        if (FStream == nullptr) ADD_FAILURE() << "cannot open the output stream";
    }
    ~TOutputStream() {
        if (FStream != nullptr) std::fclose(FStream);
        std::free(FBuffer);
    }
    TOutputStream(const TOutputStream&) = delete;
    TOutputStream& operator=(const TOutputStream&) = delete;

    std::FILE* Get() const { return FStream; }
    // What was written and flushed so far.
    std::string Written() const {
#if defined(_WIN32)
        const long end = std::ftell(FStream);
        std::string written(static_cast<std::size_t>(end > 0 ? end : 0), '\0');
        std::rewind(FStream);
        written.resize(std::fread(written.data(), 1, written.size(), FStream));
        std::fseek(FStream, 0, SEEK_END);
        return written;
#else
        return FBuffer == nullptr ? std::string() : std::string(FBuffer, FSize);
#endif
    }

private:
    char* FBuffer = nullptr;
    std::size_t FSize = 0;
    std::FILE* FStream;
};

}  // namespace polinom::testing
