// Linked into a second build of polinom-cli's main: huge pages refused from before main() to the
// end, through the same switch the tests use, so the comparison of both ways runs the very code a
// system without huge pages runs. Not an option or a variable of the program: users have nothing
// to choose here.
#include "system/HugePages.h"

namespace {

// Alive from before main() to the end of the process.
const polinom::TNoHugePages kHugePagesRefused;

}  // namespace
