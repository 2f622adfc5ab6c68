#include "obj/Alerts.h"

#include "framework/Dialog.h"
#include "framework/WinApp.h"
#include "obj/FileObject.h"
#include "obj/PathNode.h"
#include "obj/UnknownObject.h"
#include "obj/fat/FatGeometry.h"
#include "obj/link/LinkErrors.h"
#include "resources/LinkIds.h"
#include "resources/ObjectIds.h"
#include "zip/Zip.h"

#include <functional>

namespace {

/// Asks for a drive letter in place of one that cannot be read.
class CDriveLetterDlg : public CDialog {
public:
    explicit CDriveLetterDlg(char* letter) : CDialog(IDD_DRIVE_LETTER), m_letter(letter) {}

private:
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_DRIVE_PROMPT, FormatText(GetDlgItemText(IDC_DRIVE_PROMPT), *m_letter));
        const WindowRef edit = GetDlgItem(IDC_DRIVE_LETTER);
        edit.SendMessage(EM_LIMITTEXT, 1);
        edit.SetWindowText(CString(*m_letter));
        GotoDlgCtrl(edit);
        return false;
    }

    void OnOK() override
    {
        *m_letter = GetDlgItemText(IDC_DRIVE_LETTER).GetAt(0);
        CDialog::OnOK();
    }

    char* m_letter;
};

/// The errors of archives, disk images, links to files and the cable link that the numbered texts do not cover.
constexpr std::pair<DWORD, UINT> kOwnTexts[] = {
    {ERROR_FILE_CORRUPT, IDS_ERROR_ARCHIVE_DAMAGED},
    {ERROR_DISK_CORRUPT, IDS_ERROR_IMAGE_DAMAGED},
    {ERROR_FILE_ENCRYPTED, IDS_ERROR_ENCRYPTED},
    {ERROR_UNSUPPORTED_TYPE, IDS_ERROR_PACKING_METHOD},
    {ERROR_FILE_TOO_LARGE, IDS_ERROR_BEYOND_FORMAT},
    {kErrorZipSpansDisks, IDS_ERROR_SPANS_DISKS},
    {kErrorImageFat32, IDS_ERROR_IMAGE_FAT32},
    {kErrorImageSectorSize, IDS_ERROR_IMAGE_SECTOR_SIZE},
    {kErrorImageClusterSize, IDS_ERROR_IMAGE_CLUSTER_SIZE},
    {kErrorImageNoReservedSector, IDS_ERROR_IMAGE_NO_RESERVED_SECTOR},
    {kErrorImageRootSize, IDS_ERROR_IMAGE_ROOT_SIZE},
    {kErrorImageTableSize, IDS_ERROR_IMAGE_TABLE_SIZE},
    {kErrorImageLayout, IDS_ERROR_IMAGE_LAYOUT},
    {kErrorImageTruncated, IDS_ERROR_IMAGE_TRUNCATED},
    {kErrorImageTooFewClusters, IDS_ERROR_IMAGE_TOO_FEW_CLUSTERS},
    {kErrorImageTooManyClusters, IDS_ERROR_IMAGE_TOO_MANY_CLUSTERS},
    {kErrorLinkToFile, IDS_ERROR_LINK_TO_FILE},
    {kErrorLinkAttributes, IDS_ERROR_LINK_ATTRIBUTES},
    {kErrorLinkDown, IDS_ERROR_LINK_DOWN},
    {kErrorLinkBusy, IDS_ERROR_LINK_BUSY},
    {kErrorLinkRefused, IDS_ERROR_LINK_REFUSED},
    {kErrorLinkNoList, IDS_ERROR_LINK_NO_LIST},
    {kErrorLinkBadAnswer, IDS_ERROR_LINK_BAD_ANSWER},
    {kErrorLinkFileTooLarge, IDS_ERROR_LINK_FILE_TOO_LARGE},
};

UINT TextIdOf(DWORD error)
{
    for (const auto& [code, textId] : kOwnTexts) {
        if (code == error)
            return textId;
    }
    const bool hasText = (error != ERROR_SUCCESS && error <= ERROR_WRONG_DISK) || error == ERROR_FILE_EXISTS ||
                         error == ERROR_CANNOT_MAKE || (error >= ERROR_OPEN_FAILED && error <= ERROR_DISK_FULL);
    return hasText ? IDS_SYSTEM_ERROR_BASE + error : IDS_SYSTEM_ERROR_OTHER;
}

/// `lead` is a format for the object's full name.
int ShowFileError(CUnknownObject& object, DWORD error, const std::function<CString(const CString&)>& lead)
{
    if (object.IgnoreErrors())
        return IDOK;
    const CString name = object.GetFullName();
    if (name.IsEmpty())
        return IDOK;
    const bool retryMayHelp = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
    return AfxMessageBox(FormatText(IDS_FILE_ERROR, lead(name), ErrorText(error)),
                         MB_ICONEXCLAMATION | (retryMayHelp ? MB_RETRYCANCEL : MB_OK));
}

} // namespace

int FileError(CUnknownObject* object)
{
    const DWORD error = GetLastError();
    if (error == ERROR_SUCCESS)
        return IDOK;
    const int answer = ShowFileError(*object, error, [](const CString& name) { return name; });
    SetLastError(error);
    return answer;
}

int FileError(CUnknownObject* object, UINT textId, const char* argument)
{
    const DWORD error = GetLastError();
    const int answer =
        ShowFileError(*object, error, [&](const CString& name) { return FormatText(textId, name, argument); });
    SetLastError(error);
    return answer;
}

CString ErrorText(DWORD error)
{
    return LoadText(TextIdOf(error));
}

int FileAlert(UINT stringId, const char* argument, UINT style)
{
    return AfxMessageBox(argument ? FormatText(stringId, argument) : LoadText(stringId), style);
}

bool RefuseFileOffDisk(const CUnknownObject& file)
{
    const CYkPathNode& node = *file.GetPathNode();
    if (file.IsFile() && node.IsClient())
        FileAlert(IDS_REMOTE_FILE_NOT_STARTED, node.GetDisplayPath());
    else if (file.Type() == obType::ZipFile || file.Type() == obType::ImageFile)
        FileAlert(IDS_CONTAINED_FILE_NOT_OPENED, node.GetDisplayPath());
    else
        return false;
    return true;
}

bool MakeContainerOrTell(CYkPathNode& file)
{
    if (file.MakeContainer())
        return true;
    // A file of neither kind has nothing to say beyond that.
    if (GetLastError() == ERROR_PATH_NOT_FOUND)
        FileAlert(IDS_ARCHIVE_NOT_READ, file.GetDisplayPath());
    else
        FileError(file.Object(), IDS_ARCHIVE_NOT_READ, nullptr);
    return false;
}

int DiskAlert(char* letter)
{
    return CDriveLetterDlg(letter).DoModal() == IDOK ? IDOK : IDCANCEL;
}
