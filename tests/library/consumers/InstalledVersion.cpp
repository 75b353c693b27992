// The version the installed headers say they are, in each of the forms they give it.
#include <polinom/Version.h>

#include <string_view>

#define POLINOM_STRINGIFY(x) #x
#define POLINOM_VERSION_FROM_PARTS(major, minor, patch) \
    POLINOM_STRINGIFY(major) "." POLINOM_STRINGIFY(minor) "." POLINOM_STRINGIFY(patch)

static_assert(std::string_view(POLINOM_VERSION_STRING) == EXPECTED_VERSION);
static_assert(std::string_view(POLINOM_VERSION_FROM_PARTS(POLINOM_VERSION_MAJOR, POLINOM_VERSION_MINOR,
                                                          POLINOM_VERSION_PATCH)) == EXPECTED_VERSION);
