/*
 * Takes the framework's file commands out of play, fills the panes whose contents come from
 * elsewhere, and holds the directory description that the information panes read.
 */
#include "listing/PanelDoc.h"

#include "framework/MessageMap.h"
#include "listing/PanelListBox.h"
#include "obj/ObjectManager.h"

const MessageMap& CYkPanelDoc::GetMessageMap() const
{
    // A panel has no file: these are taken only so that the framework does not act on them.
    const auto ignore = [](CYkPanelDoc&) {};
    static const MessageMap map = MessageMapFor<CYkPanelDoc>(CYKDocument::GetMessageMap())
                                      .Command(ID_FILE_NEW, ignore)
                                      .Command(ID_FILE_OPEN, ignore)
                                      .Command(ID_FILE_SAVE, ignore)
                                      .Command(ID_FILE_SAVE_AS, ignore);
    return map;
}

void CYkPanelDoc::FillPanelList(CPanelListBox& list) const
{
    if (list.GetKind() == ID_PANEL_SELECTION) {
        // A selection pane shows what is marked in the list opposite, or in itself when there is
        // none. The marks are read at this moment, so later changes need another call.
        const CPanelListBox* other = list.GetOtherPanelList();
        list.SetPanelList((other ? *other : list).GetListing().GetSelectedList(), PanelType::Selection);
    } else if (list.GetKind() == ID_PANEL_RESULTS) {
        COperationArray results;
        GetObjectManager()->GetResultsList(results);
        list.SetPanelList(results, PanelType::SearchResults);
    }
}

const CDirInfo& CYkPanelDoc::GetDirInfo(const char* path, const CPanelListBox* list)
{
    // The caller gets a reference to the one member, so the next call overwrites what an earlier
    // caller still looks at.
    m_dirInfo.Fill(path, list ? &list->GetCounts() : nullptr);
    return m_dirInfo;
}
