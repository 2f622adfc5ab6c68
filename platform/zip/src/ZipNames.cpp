/*
 * Turns the name stored for a zip entry into the directory and name to show, and tells a file's
 * kind from the extension in its path. SetShownName has SplitStoredName cut the stored name into
 * elements, makes each a safe file name and puts a backslash behind each directory. The extension
 * tests share one helper and differ only in their table.
 */
#include "ZipNames.h"

#include "framework/EntryName.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr std::string_view kProgramsAndDocuments[] = {
    ".EXE",  ".COM",  ".DLL",  ".SCR",  ".MSI",  ".BAT",  ".CMD",  ".JAR",  ".WAR",  ".EAR",        ".PYZ",
    ".APK",  ".IPA",  ".XPI",  ".CRX",  ".VSIX", ".APPX", ".MSIX", ".DOC",  ".DOCX", ".APPXBUNDLE", ".MSIXBUNDLE",
    ".DOCM", ".DOTX", ".DOTM", ".XLS",  ".XLSX", ".XLSM", ".XLSB", ".XLTX", ".XLTM", ".XLAM",       ".PPT",
    ".PPTX", ".PPTM", ".PPSX", ".PPSM", ".POTX", ".POTM", ".PPAM", ".THMX", ".VSDX", ".VSDM",       ".XPS",
    ".OXPS", ".ODT",  ".ODS",  ".ODP",  ".ODG",  ".ODF",  ".ODB",  ".ODM",  ".OTT",  ".OTS",        ".OTP",
    ".OTG",  ".OXT",  ".EPUB", ".KMZ",  ".3MF",  ".ORA",  ".KRA",  ".KEY",  ".CBZ",  ".PAGES",      ".NUMBERS"};
constexpr std::string_view kOtherArchiveKinds[] = {".ARC", ".PAK", ".LZH"};

bool IsSeparator(wchar_t character)
{
    return character == L'/' || character == L'\\';
}

bool HasExtension(const char* path, std::span<const std::string_view> extensions)
{
    const std::string folded = FoldName(path);
    return std::ranges::any_of(extensions, [&](std::string_view extension) { return folded.ends_with(extension); });
}

} // namespace

std::vector<std::wstring_view> SplitStoredName(std::wstring_view storedName)
{
    std::vector<std::wstring_view> elements;
    while (!storedName.empty()) {
        const std::wstring_view element(storedName.begin(), std::ranges::find_if(storedName, IsSeparator));
        if (!element.empty() && element != L".")
            elements.push_back(element);
        // The extra 1 takes the separator away too. Behind the last element there is none, so for
        // a final "b" the minimum of 2 and 1 keeps the removal within the text.
        storedName.remove_prefix(std::min(element.size() + 1, storedName.size()));
    }
    return elements;
}

// Appends to info.directory and info.realNames, so both must be empty on entry, with info.size and
// info.attributes already final.
void SetShownName(ZipEntryInfo& info, std::wstring_view storedName)
{
    const bool endsInSeparator = !storedName.empty() && IsSeparator(storedName.back());
    // Whatever has data is shown as a file, or it could not be extracted.
    const bool isDirectory = info.size == 0 && (endsInSeparator || (info.attributes & FILE_ATTRIBUTE_DIRECTORY));
    auto elements = SplitStoredName(storedName);
    // A name is changed where the code page lacks a character, and where a file name could not hold it as it is.
    const auto isKept = [](std::wstring_view element) {
        const std::optional<std::string> spelled = EncodeText(element, CP_ACP);
        return spelled && *spelled == MakeSafeName(element);
    };
    // realNames stays empty when no element changes; otherwise it gets one item per element, empty
    // for those kept. This comes before the last element is popped, so that a file's own name has
    // its item too.
    if (!std::ranges::all_of(elements, isKept)) {
        for (const std::wstring_view element : elements)
            info.realNames.emplace_back(isKept(element) ? std::wstring_view() : element);
    }
    // "docs/a.txt" gives the name "a.txt" and the directory "docs\", while "docs/" of size 0 gives
    // the directory "docs\" and leaves the name as it was.
    if (!isDirectory) {
        info.attributes &= ~FILE_ATTRIBUTE_DIRECTORY;
        info.name = MakeSafeName(elements.empty() ? std::wstring_view() : elements.back());
        if (!elements.empty())
            elements.pop_back();
    }
    for (const std::wstring_view element : elements)
        info.directory.append(MakeSafeName(element)).push_back('\\');
}

bool IsProgramOrDocument(const char* path)
{
    return HasExtension(path, kProgramsAndDocuments);
}

bool IsOtherArchiveKind(const char* path)
{
    return HasExtension(path, kOtherArchiveKinds);
}
