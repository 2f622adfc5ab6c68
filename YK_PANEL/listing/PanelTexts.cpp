/*
 * Turns an object's name, size, time, attributes and folder into the texts of a panel's cells and
 * its status line. The functions keep no state and read the settings and string resources at the
 * time of the call, so a changed setting shows as soon as the text is asked for again. The blanks
 * at the front of a name and at the end of a file's size belong to the text.
 */
#include "listing/PanelTexts.h"

#include "obj/Registry.h"
#include "resources/PanelIds.h"
#include "util/DateText.h"
#include "util/NumberText.h"

namespace {

constexpr int kSizeDecimals = 2;

} // namespace

CString NameCellText(const CUnknownObject& object)
{
    CString text = CString(' ') + object.GetName();
    if (AfxGetRegistry()->panel.originalCase)
        return text;
    // A file Readme.txt becomes readme.txt, and a directory Work becomes WORK, both after the
    // leading blank.
    return object.IsFile() ? text.MakeLower() : text.MakeUpper();
}

CString SizeCellText(CUnknownObject& object)
{
    if (object.IsFile())
        return FormatText("%lu ", object.GetSize());
    return LoadText(object.IsParentEntry() ? IDS_LABEL_PARENT : IDS_LABEL_DIRECTORY);
}

std::vector<CString> SizeUnitTexts(uint64_t bytes)
{
    const CString whole = CByteString(bytes, 0);
    // The number and the first letter of its unit, run together, as sizes are typed.
    const int blank = whole.Find(' ');
    // For a whole of "12 MB" the blank is at 2, so Left gives 12 and Mid gives M, which makes "12M
    // ". This relies on CByteString putting a blank between number and unit.
    return {CByteString(bytes, kSizeDecimals) + ' ', whole + ' ', whole.Left(blank) + whole.Mid(blank + 1, 1) + ' '};
}

CString TimeCellText(CUnknownObject& object)
{
    CString text;
    ConvertDateToString(object.GetModifiedTime(), text);
    return text;
}

std::vector<CString> WidestDateTexts()
{
    // Seconds since 1970 of 2000-12-28 08:58:58 and twelve hours later, and of 2088-08-28 18:48:48.
    constexpr int64_t kSamples[] = {977993938, 978037138, 3744557328};
    std::vector<CString> texts;
    for (const int64_t time : kSamples) {
        CString text;
        // The samples pass through the same conversion as TimeCellText, so they follow the same
        // date format. The pair twelve hours apart covers both halves of a twelve-hour clock.
        ConvertDateToString(time, text);
        texts.push_back(text);
    }
    return texts;
}

CString AttributesCellText(CUnknownObject& object)
{
    return AttributeLetters(object.GetAttribute());
}

CString AttributeLetters(DWORD attributes)
{
    // The order of this table is the order of the letters in the cell. An attribute that is not
    // set leaves no gap, and one that is not listed here is not shown.
    constexpr std::pair<DWORD, UINT> kLabels[] = {{FILE_ATTRIBUTE_READONLY, IDS_LABEL_READ_ONLY},
                                                  {FILE_ATTRIBUTE_HIDDEN, IDS_LABEL_HIDDEN},
                                                  {FILE_ATTRIBUTE_SYSTEM, IDS_LABEL_SYSTEM},
                                                  {FILE_ATTRIBUTE_ARCHIVE, IDS_LABEL_ARCHIVE}};
    CString text;
    for (const auto& [attribute, label] : kLabels) {
        if (attributes & attribute)
            text += LoadText(label);
    }
    return text;
}

CString FolderCellText(const CUnknownObject& object)
{
    // Not GetPathName, whose message about a path that is too long would come up at every repaint.
    const CYkPathNode* folder = object.GetPathNode()->GetParent();
    // An object at the top of the tree has no parent and gets an empty cell.
    return folder ? DirectoryPath(*folder) : CString();
}

CString ObjectSummary(CUnknownObject& object)
{
    if (object.IsParentEntry())
        return FormatText("..  %s", SizeCellText(object));
    // A file's size appears here in units with two decimals, not in bytes as in its cell; a
    // directory keeps its label.
    const CString size = object.IsFile() ? CString(CByteString(object.GetSize(), kSizeDecimals)) : SizeCellText(object);
    return FormatText("%s  %s  %s", object.GetName(), size, TimeCellText(object));
}

CString MarksSummary(const ObjectCounts& marked)
{
    // The arguments must keep the order in which IDS_MARKS_SUMMARY places them. The singular is
    // for exactly 1, so 0 takes the plural.
    return FormatText(IDS_MARKS_SUMMARY, CByteString(marked.bytes, kSizeDecimals), CNumericString(marked.files),
                      LoadText(marked.files == 1 ? IDS_WORD_FILE : IDS_WORD_FILES), CNumericString(marked.directories),
                      LoadText(marked.directories == 1 ? IDS_WORD_DIRECTORY : IDS_WORD_DIRECTORIES));
}

CString DirectoryPath(const CYkPathNode& directory)
{
    const CString path = directory.GetDisplayPath();
    // On Windows a bare "C:" means the current directory of the drive, so a disk needs the
    // backslash to name its root.
    return directory.Object()->Type() == obType::Disk ? path + '\\' : path;
}
