// The text form of a form description: nested objects, each with its name, class and
// properties in stored order.
//
//   object Form1: TForm1
//     Caption = 'Form1'            strings in single quotes, '' for a quote
//     Left = 192                   integers, decimal or $hexadecimal
//     Color = clBtnFace            identifiers
//     Font.Style = []              sets of identifiers
//     object Polinom1: TPolinom    child objects
//       Polinoms = (               lists of lines
//         '1,2,3'
//         '4,5,6')
//     end
//   end
//
// The text is UTF-8; strings are handed on in code page 1251. "//" starts a comment.
#pragma once

#include <string_view>
#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/ClassRegistry.h"

namespace polinom {

// A description that cannot be read; the message names the resource, the line and what was
// wrong.
class POLINOM_EXPORT EReadError : public Exception {
public:
    using Exception::Exception;
};

struct TPropertyAssignment {
    AnsiString Name;
    TPropertyValue Value;
    AnsiString SourceText;  // the value as written, for messages
    int Line = 0;
};

struct TObjectDescription {
    AnsiString Name;
    AnsiString ClassName;
    int Line = 0;
    std::vector<TPropertyAssignment> Properties;
    std::vector<TObjectDescription> Children;
};

// Raises EReadError, naming source_name and the line, for text that is not one object.
POLINOM_EXPORT TObjectDescription ParseFormDescription(std::string_view text, std::string_view source_name);

}  // namespace polinom
