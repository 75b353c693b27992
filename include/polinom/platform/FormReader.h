/// @file
/// Builds a form from its description: the form's own properties first, then each child in
/// stored order, created with the form as its owner, placed in its parent, bound to the form's
/// field of the same name, and given its stored properties.
#pragma once

#include <string_view>

#include "polinom/PolinomExport.h"
#include "polinom/platform/FormDescription.h"

namespace polinom {

class TForm;

/// Fills in form from description, the text of a form description (source_name names it in
/// errors). Raises EReadError naming the object, the property and the value it could not use.
/// What was created before the error stays owned by form.
POLINOM_EXPORT void ReadForm(TForm& form, std::string_view description, std::string_view source_name);

}  // namespace polinom
