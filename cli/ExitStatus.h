// The exit statuses of polinom-cli.
#pragma once

namespace polinom::cli {

enum TExitStatus : int {
    // The result was written.
    kExitSuccess = 0,
    // The input gave no result ("Incorrect input!", fewer than two lines) or it could not be read or written.
    kExitFailure = 1,
    // The command line itself was wrong; the usage follows the diagnostic.
    kExitUsageError = 2,
};

}  // namespace polinom::cli
