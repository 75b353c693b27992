// A failure after the first lent byte: the pipe holds pages of the memo's text, so the process
// must end without unwinding or freeing anything, and the reader must still get exactly the bytes
// that were lent. The failure is injected by making every C++ allocation fail once the writing
// has begun, in a child process that stands in for polinom-cli.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "cli/Options.h"
#include "cli/PolinomRun.h"
#include "tests/support/SameText.h"

namespace {

// While set, operator new fails as it does when memory has run out.
std::atomic<bool> AllocationsFail = false;

void* Allocate(std::size_t size) {
    if (AllocationsFail) throw std::bad_alloc();
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace polinom::testing {
namespace {

std::string ReadAll(int descriptor) {
    std::string read;
    std::string block(std::size_t{1} << 16, '\0');
    for (ssize_t count; (count = ::read(descriptor, block.data(), block.size())) > 0;) {
        read.append(block.data(), static_cast<std::size_t>(count));
    }
    return read;
}

struct TChildOutcome {
    std::string StandardOutput;
    std::string StandardError;
    int Status = -1;  // the exit status, or -1 when the child did not exit
};

// Runs WriteResult on memo_text in a child whose standard output and error are pipes, with every
// allocation failing from the start of the writing on.
TChildOutcome WriteResultFailingToAllocate(const std::string& memo_text) {
    int output[2];
    int error[2];
    if (pipe(output) != 0 || pipe(error) != 0) ADD_FAILURE() << "cannot open the pipes";
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(error[1], STDERR_FILENO);
        for (const int end : {output[0], output[1], error[0], error[1]}) close(end);
        const cli::TOptions options;
        AllocationsFail = true;
        try {
            static_cast<void>(cli::WriteResult(options, memo_text));
        } catch (...) {
            _exit(98);  // unwound after lending
        }
        _exit(99);  // returned after lending
    }
    close(output[1]);
    close(error[1]);
    TChildOutcome outcome;
    // The child's standard error holds a line at most: read it after the output, which the
    // child fills while the reader takes it.
    outcome.StandardOutput = ReadAll(output[0]);
    outcome.StandardError = ReadAll(error[0]);
    close(output[0]);
    close(error[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.Status = WEXITSTATUS(status);
    return outcome;
}

TEST(WriteResult, FailingAfterLendingEndsTheProcessAndTheReaderGetsWhatWasLent) {
    // Two megabytes of plain text are lent; the captions' letters after them are converted into a
    // string of their own, which cannot be had.
    const std::string lent(std::size_t{2} << 20, '7');
    const std::string memo_text = lent + std::string(20, '\xC0') + std::string(std::size_t{1} << 20, '7');
    const TChildOutcome outcome = WriteResultFailingToAllocate(memo_text);
    EXPECT_EQ(outcome.Status, 1) << "98: unwound after lending, 99: returned after lending";
    EXPECT_EQ(outcome.StandardError, "polinom-cli: out of memory\n");
    EXPECT_SAME_TEXT(outcome.StandardOutput, lent);
}

}  // namespace
}  // namespace polinom::testing
