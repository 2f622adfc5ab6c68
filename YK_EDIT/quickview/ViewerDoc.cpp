/*
 * Catches the command range from ID_FILE_SAVE to ID_FILE_SAVE_AS with a handler that does nothing
 * and disables its menu items, before the map of CYKDocument is asked.
 */
#include "quickview/ViewerDoc.h"

#include "framework/MessageMap.h"
#include "framework/StandardIds.h"

const MessageMap& CViewerDoc::GetMessageMap() const
{
    const auto ignore = [](CViewerDoc&) {};
    const auto disable = [](CViewerDoc&, CCmdUI& ui) { ui.Enable(false); };
    static const MessageMap map = MessageMapFor<CViewerDoc>(CYKDocument::GetMessageMap())
                                      .CommandRange(ID_FILE_SAVE, ID_FILE_SAVE_AS, ignore)
                                      .UpdateRange(ID_FILE_SAVE, ID_FILE_SAVE_AS, disable);
    return map;
}
