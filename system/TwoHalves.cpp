#include "system/TwoHalves.h"

#include <exception>
#include <system_error>
#include <thread>

namespace polinom {
namespace {

bool HasSeveralCores() {
    static const bool several_cores = std::thread::hardware_concurrency() >= 2;
    return several_cores;
}

std::thread StartSecondThread(bool no_second_thread, std::function<void()> job) {
    if (no_second_thread) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(job));
}

}  // namespace

bool TTwoHalves::Worth(std::size_t size, std::size_t least) const {
    return FSplitEveryJob || (HasSeveralCores() && size >= least);
}

void TTwoHalves::Run(bool split, const std::function<void()>& first_half,
                     const std::function<void()>& second_half) const {
    if (split) {
        std::exception_ptr second_error;
        std::thread second_thread;
        try {
            second_thread = StartSecondThread(FNoSecondThread, [&second_half, &second_error] {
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

}  // namespace polinom
