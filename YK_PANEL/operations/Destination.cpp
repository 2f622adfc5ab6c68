/*
 * Turns a destination typed by the user into a node, either a plain target or an archive to pack
 * into. Names of DOS devices are refused first, and a refusal shows as an empty node. The archive
 * is found or created in the constructor, and the destructor removes one that was created here and
 * is still empty.
 */
#include "operations/Destination.h"

#include "framework/Path.h"
#include "obj/Alerts.h"
#include "operations/ObjectChecks.h"
#include "resources/FrameIds.h"
#include "resources/LinkIds.h"
#include "resources/OperationIds.h"

NodeRef ResolveDestination(const CString& base, const CString& text, NodeKind kind)
{
    if (IsDosDeviceName(text))
        return {};
    NodeRef node = GetObjectManager()->AddNewObjectEx(base, text, PathMode::Create, kind);
    if (!node)
        FileAlert(IDS_BAD_DESTINATION, text);
    // The system drops closing dots and blanks, and ".." may have been worked out: the name can differ from the text.
    else if (IsDosDeviceName(node->GetDisplayPath()))
        return {};
    return node;
}

void AddArchiveExtension(CString& name, ZIP_TYPE type)
{
    // A dot anywhere in the last element counts as an extension: for Lzh, BACKUP becomes
    // BACKUP.LZH, while DATA.V1 stays as it is.
    if (LastElement(name).Find('.') != CString::kNotFound)
        return;
    name += type == ZIP_TYPE::Arc ? ".ARC" : type == ZIP_TYPE::Pak ? ".PAK" : type == ZIP_TYPE::Lzh ? ".LZH" : ".ZIP";
}

CPackDestination::CPackDestination(const CString& base, CString text, ZIP_TYPE type)
{
    if (IsDosDeviceName(text))
        return;
    // The default name has to be in place before the extension is added to it.
    if (LastElement(text).IsEmpty())
        text += LoadText(IDS_DEFAULT_ARCHIVE_NAME);
    AddArchiveExtension(text, type);

    const NodeRef nearest = GetObjectManager()->AddNewObjectEx(base, text, PathMode::Nearest, NodeKind::Any);
    // Tested before CreateZipFile, so that a refused path gets no archive file.
    if (nearest && nearest->IsClient()) {
        FileAlert(IDS_REMOTE_ARCHIVE);
        return;
    }
    m_archive = GetObjectManager()->AddNewObjectEx(base, text, PathMode::Existing, NodeKind::File);
    if (!m_archive) {
        m_archive = GetObjectManager()->CreateZipFile(base, text, type);
        m_isNew = static_cast<bool>(m_archive);
        if (!m_archive)
            FileAlert(IDS_NO_SUCH_PATH, text);
    } else if (!m_archive->MakeContainer()) {
        FileAlert(IDS_NOT_AN_ARCHIVE);
        m_archive.Reset();
    }
}

CPackDestination::~CPackDestination()
{
    // The archive is a file, which says itself why it cannot be removed.
    if (m_isNew && IsEmptyDirectory(*m_archive))
        static_cast<void>(m_archive->Object()->Remove());
}
