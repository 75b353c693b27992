/// @file
/// Run-time basics the components rely on: 8-bit strings, the exception family and the
/// integer conversions.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "polinom/PolinomExport.h"

/// The component, the class library under it and the window systems.
namespace polinom {

/// Every string of the class library is 8-bit text in code page 1251.
using AnsiString = std::string;

/// Base of every error the platform raises. The message is 8-bit text.
class POLINOM_EXPORT Exception : public std::runtime_error {
public:
    /// An error whose message is message (code page 1251).
    explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
    /// The message it was raised with.
    AnsiString Message() const { return what(); }
};

/// A text that is not an integer of the conversion's form, or out of its range.
class POLINOM_EXPORT EConvertError : public Exception {
public:
    /// Raised with a message, as every Exception is.
    using Exception::Exception;
};

/// Copying one object's contents into another that cannot take them (a null source).
class POLINOM_EXPORT EAssignError : public Exception {
public:
    /// Raised with a message, as every Exception is.
    using Exception::Exception;
};

/// An index outside a string list.
class POLINOM_EXPORT EStringListError : public Exception {
public:
    /// Raised with a message, as every Exception is.
    using Exception::Exception;
};

/// Text to a 32-bit signed integer: leading blanks, one sign, then decimal digits or a
/// hexadecimal number introduced by "$", "x", "X", "0x" or "0X". The text ends at its end or at
/// its first NUL. Raises EConvertError for anything else.
POLINOM_EXPORT std::int32_t StrToInt(std::string_view text);

/// The same conversion without the exception: false when StrToInt would raise.
POLINOM_EXPORT bool TryStrToInt(std::string_view text, std::int32_t& value);

/// Decimal text, a minus sign for negative values and no sign otherwise.
POLINOM_EXPORT AnsiString IntToStr(std::int64_t value);

}  // namespace polinom
