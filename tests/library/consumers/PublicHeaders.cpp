// Each public header on its own would do; all of them together must also build, in any order.
#include <polinom/PolinomMessages.h>
#include <polinom/UPolinom.h>
#include <polinom/Version.h>
#include <polinom/platform/ClassRegistry.h>
#include <polinom/platform/Classes.h>
#include <polinom/platform/CodePage1251.h>
#include <polinom/platform/Controls.h>
#include <polinom/platform/Dialogs.h>
#include <polinom/platform/FormDescription.h>
#include <polinom/platform/FormReader.h>
#include <polinom/platform/Forms.h>
#include <polinom/platform/Graphics.h>
#include <polinom/platform/InstalledWindowSystem.h>
#include <polinom/platform/Memo.h>
#include <polinom/platform/Resources.h>
#include <polinom/platform/StringList.h>
#include <polinom/platform/SysUtils.h>
#include <polinom/platform/WindowSystem.h>
#include <polinom/qt/DisplayProbe.h>
#include <polinom/qt/QtWindowSystem.h>

#include <string_view>

#define POLINOM_STRINGIFY(x) #x
#define POLINOM_VERSION_FROM_PARTS(major, minor, patch) \
    POLINOM_STRINGIFY(major) "." POLINOM_STRINGIFY(minor) "." POLINOM_STRINGIFY(patch)

static_assert(std::string_view(POLINOM_VERSION_STRING) == EXPECTED_VERSION);
static_assert(std::string_view(POLINOM_VERSION_FROM_PARTS(POLINOM_VERSION_MAJOR, POLINOM_VERSION_MINOR,
                                                          POLINOM_VERSION_PATCH)) == EXPECTED_VERSION);
