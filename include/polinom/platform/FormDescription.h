/// @file
/// The text form of a form description: nested objects, each with its name, class and
/// properties in stored order.
///
///     object Form1: TForm1
///       Caption = 'Form1'            strings in single quotes, '' for a quote
///       Left = 192                   integers, decimal or $hexadecimal
///       Color = clBtnFace            identifiers
///       Font.Style = []              sets of identifiers
///       object Polinom1: TPolinom    child objects
///         Polinoms = (               lists of lines
///           '1,2,3'
///           '4,5,6')
///       end
///     end
///
/// The text is UTF-8; strings are handed on in code page 1251. "//" starts a comment.
#pragma once

#include <string_view>
#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/ClassRegistry.h"

namespace polinom {

/// A description that cannot be read; the message names the resource, the line and what was
/// wrong.
class POLINOM_EXPORT EReadError : public Exception {
public:
    /// Raised with a message, as every Exception is.
    using Exception::Exception;
};

/// One "Name = value" line of an object.
struct TPropertyAssignment {
    /// The property's name, dotted for a part of one ("Font.Style").
    AnsiString Name;
    /// The value read.
    TPropertyValue Value;
    AnsiString SourceText;  ///< the value as written, for messages
    /// The line it starts on, from 1.
    int Line = 0;
};

/// One "object Name: Class ... end" of a description.
struct TObjectDescription {
    /// The object's name, and so the name of the form's field it is bound to.
    AnsiString Name;
    /// The name of its registered class.
    AnsiString ClassName;
    /// The line of its "object", from 1.
    int Line = 0;
    /// Its properties, in stored order.
    std::vector<TPropertyAssignment> Properties;
    /// The objects inside it, in stored order.
    std::vector<TObjectDescription> Children;
};

/// The description in text, read into its objects. Raises EReadError, naming source_name and the
/// line, for text that is not one object.
POLINOM_EXPORT TObjectDescription ParseFormDescription(std::string_view text, std::string_view source_name);

}  // namespace polinom
