/*
 * Splits an association's command line into program and arguments, and puts the two together again
 * in the form in which it is stored. A program in quotes ends at the closing quote; one without is
 * found by trying the text up to each blank, first against the disk, then by extension, then by
 * what follows it.
 */
#include "config/OpenCommand.h"

#include "framework/AnsiText.h"
#include "framework/Path.h"

#include <array>
#include <vector>

namespace {

constexpr std::string_view kFilePlaceholder = "%1";
/// The shell's other name for the file.
constexpr std::string_view kLongFilePlaceholder = "%L";
constexpr std::string_view kArgumentStarts = "\"%/-";

CString Quoted(std::string_view text)
{
    return FormatText("\"%s\"", text);
}

bool IsFile(const CString& path)
{
    return IsExistingFile(ExpandVariables(path));
}

bool HasProgramExtension(const CString& path)
{
    return std::ranges::any_of(std::array{".exe", ".com", ".bat", ".cmd"},
                               [&](const char* extension) { return EqualsNoCase(FromLastDot(path), extension); });
}

/// The text up to each of its blanks, and the whole of it.
std::vector<CString> PossiblePrograms(const CString& command)
{
    // C:\My App\x.exe %1 gives C:\My, then C:\My App\x.exe, then the whole. In a run of blanks
    // only the first one ends a candidate.
    std::vector<CString> programs;
    for (int end = 1; end <= command.GetLength(); ++end) {
        if (end == command.GetLength() || (command[end] == ' ' && command[end - 1] != ' '))
            programs.push_back(command.Left(end));
    }
    return programs;
}

CString UnquotedProgram(const CString& command)
{
    const std::vector<CString> programs = PossiblePrograms(command);
    if (programs.empty())
        return {};
    // Without a backslash in the first word there is no path to piece together, so notepad.exe %1
    // gives notepad.exe.
    if (programs.front().Find('\\') == CString::kNotFound)
        return programs.front();

    // The longest first, so that a stray C:\Program.exe is not taken for something in C:\Program Files.
    for (auto program = programs.rbegin(); program != programs.rend(); ++program) {
        if (IsFile(*program) || IsFile(*program + ".exe"))
            return *program;
    }
    if (const auto named = std::ranges::find_if(programs, HasProgramExtension); named != programs.end())
        return *named;
    // With C:\My Tools\run /x and no such file, C:\My is passed over because Tools follows it, and
    // C:\My Tools\run is taken because / does. The last candidate is the whole command, with
    // nothing after it, so the search cannot fail.
    return *std::ranges::find_if(programs, [&](const CString& program) {
        const CString rest = command.Mid(program.GetLength()).TrimLeft();
        return rest.IsEmpty() || kArgumentStarts.find(rest[0]) != std::string_view::npos;
    });
}

CString WithQuotedFile(const CString& arguments)
{
    CString result;
    bool inQuotes = false;
    for (std::string_view rest = arguments; !rest.empty();) {
        // /p %1 becomes /p "%1", while a placeholder already inside quotes is copied as it is.
        if (!inQuotes && rest.starts_with(kFilePlaceholder)) {
            result += Quoted(kFilePlaceholder);
            rest.remove_prefix(kFilePlaceholder.size());
        } else {
            inQuotes ^= rest.front() == '"';
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    return result;
}

} // namespace

OpenCommand OpenCommand::Parse(const CString& command)
{
    const CString text = CString(command).Trim();
    if (!text.StartsWith("\"")) {
        const CString program = UnquotedProgram(text);
        return {program, text.Mid(program.GetLength()).TrimLeft()};
    }
    // The added quote ends a program whose closing quote is missing; everything after the first
    // quote is then the program.
    const int end = (text + '"').Find('"', 1);
    return {text.Mid(1, end - 1), text.Mid(end + 1).TrimLeft()};
}

CString OpenCommand::Complete() const
{
    CString command = program;
    // A name with a percent sign may get its extension from the variable, so none is added.
    if (LastElement(program).FindOneOf(".%") == CString::kNotFound)
        command += ".exe";
    if (command.FindOneOf(" \\%") != CString::kNotFound)
        command = Quoted(command);
    if (!arguments.IsEmpty())
        command += ' ' + WithQuotedFile(arguments);
    // With neither %1 nor %L, in either case, the file goes last: notepad alone becomes
    // notepad.exe "%1".
    const bool namesFile = command.Find(kFilePlaceholder) != CString::kNotFound ||
                           ToUpper(arguments).Find(kLongFilePlaceholder) != CString::kNotFound;
    return namesFile ? command : command + ' ' + Quoted(kFilePlaceholder);
}

CString OpenCommand::GetProgramName() const
{
    const CString name = LastElement(program);
    return name.Left(name.Find('.'));
}

CString ExpandVariables(const CString& text)
{
    const DWORD size = ExpandEnvironmentStrings(text, nullptr, 0);
    CString expanded;
    ExpandEnvironmentStrings(text, expanded.GetBuffer(size), size);
    expanded.ReleaseBuffer();
    return expanded;
}
