// Any text given to the form-description reader, both for the program's main form TForm1 and
// for a plain TForm: the form is built, or EReadError names a line of the text; nothing else is
// thrown, nothing crashes, and what was built before an error stays owned by the form and goes
// with it (the leak check sees the rest). The seeds known to be valid (fuzz_form_reader.valid)
// must build into one of the two.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "MessageRecorder.h"
#include "app/Unit1.h"
#include "polinom/platform/FormReader.h"
#include "polinom/platform/Forms.h"

namespace {

using fuzz_check::Escaped;
using fuzz_check::Fail;
using fuzz_check::Require;

constexpr std::string_view kSource = "FUZZ";

// "FUZZ line N: what", with N a line of the text.
void CheckReadError(const polinom::EReadError& error, std::string_view text) {
    const std::string message = error.Message();
    constexpr std::string_view kPrefix = "FUZZ line ";
    if (!message.starts_with(kPrefix)) Fail("read error without its line: '" + Escaped(message) + "'");
    std::size_t at = kPrefix.size();
    long long line = 0;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9' && line < 1'000'000'000) {
        line = line * 10 + (message[at++] - '0');
    }
    const auto lines_in_text = static_cast<long long>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (at == kPrefix.size() || line < 1 || line > lines_in_text || message.compare(at, 2, ": ") != 0) {
        Fail("read error naming no line of the text: '" + Escaped(message) + "'");
    }
}

// Every component the reader made is the form's own, and the field it bound is one of them.
void CheckOwnership(const polinom::TForm& form, const polinom::TComponent* bound) {
    bool bound_found = bound == nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        Require(form.Components(i)->Owner() == &form, "a component of the form names another owner");
        bound_found = bound_found || form.Components(i) == bound;
    }
    Require(bound_found, "the form's field holds a component that the form does not own");
}

// The read error, or empty when the form was built.
std::string Read(polinom::TForm& form, std::string_view text) {
    try {
        polinom::ReadForm(form, text, kSource);
    } catch (const polinom::EReadError& error) {
        CheckReadError(error, text);
        return error.Message();
    }
    return {};
}

std::string ReadMainForm(std::string_view text) {
    polinom::TForm1 form(nullptr);
    std::string error = Read(form, text);
    CheckOwnership(form, form.Polinom1);
    return error;
}

std::string ReadPlainForm(std::string_view text) {
    polinom::TForm form(nullptr);
    std::string error = Read(form, text);
    CheckOwnership(form, nullptr);
    return error;
}

// The reader finds classes by name; naming a form's class registers the classes its fields use.
bool RegisterClasses() {
    static_cast<void>(polinom::TForm::ClassInfo());
    static_cast<void>(polinom::TForm1::ClassInfo());
    static_cast<void>(polinom::TPolinom::ClassInfo());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = RegisterClasses();
    static_cast<void>(registered);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz_check::TMessageRecorder recorder;
    const std::string main_form_error = ReadMainForm(text);
    const std::string plain_form_error = ReadPlainForm(text);
    // A valid description is one of either form's class: a reader that refused everything would
    // pass every other check.
    if (fuzz_check::MustAccept() && !main_form_error.empty() && !plain_form_error.empty()) {
        Fail("a valid description was refused: '" + Escaped(main_form_error) + "' and '" + Escaped(plain_form_error) +
             "'");
    }
    return 0;
}
