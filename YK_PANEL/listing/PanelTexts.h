#pragma once

#include "PanelApi.h"
#include "obj/PathNode.h"

#include <vector>

// What a panel writes about an object.

/// A blank and the name: a file's in lower case and a directory's in upper case, unless the settings keep the case.
YK_PANEL_API CString NameCellText(const CUnknownObject& object);
/// A file's bytes and a blank, or the label of a directory or of "..".
YK_PANEL_API CString SizeCellText(CUnknownObject& object);
/// For a size cell too narrow for the bytes: the size in units, each text shorter than the one before, and a blank.
YK_PANEL_API std::vector<CString> SizeUnitTexts(uint64_t bytes);
YK_PANEL_API CString TimeCellText(CUnknownObject& object);
/// Date texts with the widest digits and hours that this locale writes: none is narrower than another date's text.
YK_PANEL_API std::vector<CString> WidestDateTexts();
YK_PANEL_API CString AttributesCellText(CUnknownObject& object);
YK_PANEL_API CString AttributeLetters(DWORD attributes);
/// The directory that holds the object.
YK_PANEL_API CString FolderCellText(const CUnknownObject& object);

/// The status line for the object under the cursor.
YK_PANEL_API CString ObjectSummary(CUnknownObject& object);
/// The status line while there are marks.
YK_PANEL_API CString MarksSummary(const ObjectCounts& marked);

/// A directory's path, with a backslash at its end if it is a root.
YK_PANEL_API CString DirectoryPath(const CYkPathNode& directory);
