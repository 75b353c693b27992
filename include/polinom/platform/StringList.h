/// @file
/// Lists of 8-bit lines: the abstract TStrings and the stored TStringList.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "polinom/PolinomExport.h"
#include "polinom/platform/Classes.h"

namespace polinom {

/// What ends each line of a list's text, and each line of a memo's: CR LF.
inline constexpr std::string_view kLineBreak = "\r\n";

/// A list of lines, whoever holds them: a TStringList its own, a memo its text.
class POLINOM_EXPORT TStrings : public TPersistent {
public:
    /// How many lines there are.
    virtual int Count() const = 0;
    /// A copy of the line at index; EStringListError outside the list.
    virtual AnsiString Get(int index) const = 0;
    /// Get(index).
    AnsiString operator[](int index) const { return Get(index); }
    /// Appends one line; returns its index. Taken by value, so that a line of millions of
    /// characters can be moved in rather than copied.
    virtual int Add(AnsiString line) = 0;
    /// Removes every line.
    virtual void Clear() = 0;

    /// Every line followed by CR LF.
    virtual AnsiString Text() const;
    /// Replaces the lines with those of text, split at CR LF, LF or CR.
    virtual void SetText(std::string_view text);

    /// Replaces this list's lines with copies of source's lines; the list itself as source keeps
    /// its lines. A null source raises EAssignError and leaves the lines as they were.
    void Assign(const TStrings* source);

protected:
    /// Lets a list that holds its lines copy them in one step.
    virtual void AssignLines(const TStrings& source);
};

/// Its lines never change once added (a list changes by lines added, or all of them replaced), so
/// a line can be shared, by other lists and by whoever keeps it, without a copy.
class POLINOM_EXPORT TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(FLines.size()); }
    AnsiString Get(int index) const override { return Line(index); }
    /// The line itself, without a copy; EStringListError outside the list.
    const AnsiString& Line(int index) const { return *SharedLine(index); }
    /// The line, kept alive for as long as the caller holds it, whatever becomes of the list.
    const std::shared_ptr<const AnsiString>& SharedLine(int index) const;
    int Add(AnsiString line) override;
    void Clear() override { FLines.clear(); }
    AnsiString Text() const override;

protected:
    /// Shares source's lines when it is a TStringList; copies them otherwise.
    void AssignLines(const TStrings& source) override;

private:
    std::vector<std::shared_ptr<const AnsiString>> FLines;
};

}  // namespace polinom
