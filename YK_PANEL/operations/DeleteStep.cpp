/*
 * Deletes objects one at a time during a walk, either from a given list or by a pattern below a
 * directory. The walk hands each object to a callback, which filters it, asks if that is wanted,
 * and removes it; the result tells the walk how it went. The directory of each removed object is
 * remembered, so that a pattern run can recognise a directory that it has emptied itself. This
 * relies on a directory being visited after its entries.
 */
#include "operations/DeleteStep.h"

#include "obj/Alerts.h"
#include "obj/FileObject.h"
#include "operations/Directories.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"

namespace {

bool IsProtected(CUnknownObject& object)
{
    const DWORD attributes = object.GetAttribute();
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test an object whose
    // attributes cannot be read would count as protected.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM));
}

/// Such a directory is little more than its entries, so nobody is asked about it, and it stays while it has any.
bool IsArchiveDirectory(const CUnknownObject& object)
{
    return object.Type() == obType::ZipDirectory;
}

} // namespace

void CDeleteStep::Delete(const COperationArray& list)
{
    Walk().RunOperationList(list, nullptr);
}

void CDeleteStep::DeleteMatches(const CString& pattern, CYkPathNode& directory)
{
    m_byPattern = true;
    // A cancelled run says nothing about missing matches, as it may have ended before it reached
    // one.
    if (Walk().RunOperationOnPath(pattern, directory, nullptr) != StepResult::Cancel && !m_hasMatched)
        FileAlert(IDS_NOTHING_MATCHES);
}

COperationWalk CDeleteStep::Walk()
{
    const auto callback = [this](CUnknownObject& object, CUnknownObject*) {
        const StepResult result = DeleteCallback(object);
        // Skipped files count too, or the progress would fall short of the total; directories add
        // nothing because the unit is files.
        m_operation.Advance(object.IsFile() ? 1 : 0);
        return result;
    };
    return COperationWalk(m_operation, {.callback = callback,
                                        .includeDirectories = m_options.includeDirectories,
                                        .directoryCallback = m_options.removeDirectories,
                                        .unit = ProgressUnit::Files});
}

StepResult CDeleteStep::DeleteCallback(CUnknownObject& object)
{
    if (!IsWanted(object))
        return StepResult::Skipped;
    // Set before the question, so that a match which the user declines still counts as a match.
    m_hasMatched = true;

    if (m_options.ask && !IsArchiveDirectory(object)) {
        if (const StepResult answer = ConfirmDelete(object); answer != StepResult::Done)
            return answer;
    }
    m_operation.User().ShowProgressNames(object.GetFullName(), {});
    if (!Remove(object))
        // A link that would take the file that it points to along has been reported, and stays.
        return GetLastError() == kErrorLinkToFile ? StepResult::Skipped : StepResult::Cancel;
    // IsWanted looks this up later by the full name of the directory itself.
    m_thinned.insert(object.GetPathName());
    return StepResult::Done;
}

bool CDeleteStep::IsWanted(CUnknownObject& object)
{
    const CFilter& filter = m_operation.Filter();
    if (!filter.Apply(object, false))
        return false;
    if (object.IsFile() || !m_byPattern)
        return true;
    // With the pattern *.TMP, a directory OLD goes once its last file A.TMP has been removed here,
    // although OLD does not match. A link needs no look at its entries.
    return (filter.AcceptsName(object.GetName()) || m_thinned.contains(object.GetFullName())) &&
           (object.IsLink() || IsEmptyDirectory(*object.GetPathNode()));
}

StepResult CDeleteStep::ConfirmDelete(CUnknownObject& object)
{
    object.FillAttributes(true);
    if (IsProtected(object))
        return ConfirmDeleteProtected(object);
    return m_deleteQuestion.Ask(m_operation.User(),
                                {{LoadText(IDS_DELETE_QUESTION), object.GetFullName()}, m_operation.IsSingleFile()});
}

StepResult CDeleteStep::ConfirmDeleteProtected(CUnknownObject& object)
{
    return m_protectedQuestion.Ask(m_operation.User(), {{LoadText(IDS_IS_PROTECTED),
                                                         LoadText(IDS_DELETE_PROTECTED_QUESTION), object.GetFullName()},
                                                        m_operation.IsSingleFile()});
}

bool CDeleteStep::Remove(CUnknownObject& object)
{
    // A file sees to its own read-only attribute, and keeps it if it has to stay.
    if (object.IsFile())
        return object.Remove();

    const DWORD attributes = object.GetAttribute();
    // True only if the directory was protected and the change worked, so that old attributes are
    // put back only where they were replaced.
    const bool wasUnprotected = IsProtected(object) && object.SetAttribute(FILE_ATTRIBUTE_ARCHIVE);
    if (RemoveSourceDirectory(object) || (IsArchiveDirectory(object) && GetLastError() == ERROR_DIR_NOT_EMPTY))
        return true;
    // Comes before the attributes are restored, because the report reads the last error and
    // SetAttribute could change it.
    ReportDirectoryNotRemoved(object);
    // A directory of a disk says itself why it cannot have its attributes back.
    if (wasUnprotected)
        static_cast<void>(object.SetAttribute(attributes));
    return false;
}
