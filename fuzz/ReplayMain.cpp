// Runs a fuzz target without libFuzzer: every file named on the command line, and every file of
// every folder named there, is given to LLVMFuzzerTestOneInput once, in name order. Those named
// after --valid are known to be valid, and the target must accept them (fuzz_check::MustAccept).
// A broken check aborts; an empty run fails, so a wrong corpus path cannot pass unnoticed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct TInput {
    std::filesystem::path File;
    bool Valid = false;
};

std::vector<TInput> InputFiles(int argc, char** argv) {
    std::vector<TInput> files;
    bool valid = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--valid") {
            valid = true;
            continue;
        }
        const std::filesystem::path named(argv[i]);
        if (!std::filesystem::is_directory(named)) {
            files.push_back({named, valid});
            continue;
        }
        std::vector<std::filesystem::path> inside;
        for (const auto& entry : std::filesystem::directory_iterator(named)) {
            if (entry.is_regular_file()) inside.push_back(entry.path());
        }
        std::sort(inside.begin(), inside.end());
        for (const auto& file : inside) files.push_back({file, valid});
    }
    return files;
}

// The input in a block of exactly its size, so that AddressSanitizer sees a read past its end.
bool RunOne(const TInput& input_file) {
    std::ifstream stream(input_file.File, std::ios::binary);
    if (!stream) return false;
    const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::vector<std::uint8_t> exact(input.begin(), input.end());
    fuzz_check::MustAccept() = input_file.Valid;
    LLVMFuzzerTestOneInput(exact.data(), exact.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<TInput> files = InputFiles(argc, argv);
    if (files.empty()) {
        std::cerr << (argc > 0 ? argv[0] : "replay") << ": no inputs found\n";
        return 1;
    }
    for (const auto& file : files) {
        // Named before it runs: an input that aborts the run is the last one printed.
        std::cout << file.File.string() << (file.Valid ? " (valid)" : "") << std::endl;
        if (!RunOne(file)) {
            std::cerr << "cannot read " << file.File.string() << "\n";
            return 1;
        }
    }
    std::cout << files.size() << " inputs replayed\n";
    return 0;
}
