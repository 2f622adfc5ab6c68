#pragma once

#include "frame/YKDocument.h"
#include "listing/DirInfo.h"

class CPanelListBox;

/// The document of the list panes and of the information panes.
class YK_PANEL_API CYkPanelDoc : public CYKDocument {
public:
    /// Gives a found-files or selection pane its contents anew; other panes have their own.
    void FillPanelList(CPanelListBox& list) const;
    /// Describes a directory, with the counts of the list that shows it if there is one.
    const CDirInfo& GetDirInfo(const char* path, const CPanelListBox* list);
    /// What `GetDirInfo` described last.
    const CDirInfo& DirInfo() const { return m_dirInfo; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    CDirInfo m_dirInfo;
};
