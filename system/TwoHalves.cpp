#include "system/TwoHalves.h"

#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace polinom {
namespace {

std::atomic<bool> split_every_job{false};
std::atomic<bool> no_second_thread{false};

bool HasSeveralCores() {
    static const bool several_cores = std::thread::hardware_concurrency() >= 2;
    return several_cores;
}

std::thread StartSecondThread(std::function<void()> job) {
    if (no_second_thread) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(job));
}

}  // namespace

bool WorthTwoHalves(std::size_t size, std::size_t least) {
    return split_every_job || (HasSeveralCores() && size >= least);
}

void RunInTwoHalves(bool split, const std::function<void()>& first_half, const std::function<void()>& second_half) {
    if (split) {
        std::exception_ptr second_error;
        std::thread second_thread;
        try {
            second_thread = StartSecondThread([&second_half, &second_error] {
                try {
                    second_half();
                } catch (...) {
                    second_error = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // No thread: both halves below, one after the other.
        }
        if (second_thread.joinable()) {
            std::exception_ptr first_error;
            try {
                first_half();
            } catch (...) {
                first_error = std::current_exception();
            }
            second_thread.join();
            if (first_error) std::rethrow_exception(first_error);
            if (second_error) std::rethrow_exception(second_error);
            return;
        }
    }
    first_half();
    second_half();
}

TSplitEveryJob::TSplitEveryJob() { split_every_job = true; }
TSplitEveryJob::~TSplitEveryJob() { split_every_job = false; }

TNoSecondThread::TNoSecondThread() { no_second_thread = true; }
TNoSecondThread::~TNoSecondThread() { no_second_thread = false; }

}  // namespace polinom
