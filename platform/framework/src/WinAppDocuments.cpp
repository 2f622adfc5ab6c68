// The application's templates, and the commands that concern all documents.

#include "framework/WinApp.h"

#include "framework/CommonDialogs.h"
#include "framework/DocTemplate.h"
#include "framework/StandardIds.h"

#include <algorithm>

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    // The application owns its templates, and their order here is the order in which they are
    // asked to save and close.
    m_templates.push_back(std::move(docTemplate));
}

bool CWinApp::DoPromptFileName(CString& path, UINT titleId, DWORD flags, bool open)
{
    const FilePrompt prompt{.title = LoadText(titleId), .fileName = path, .flags = flags};
    const std::optional<CString> chosen = open ? PromptOpenFile(prompt) : PromptSaveFile(prompt);
    // The path serves as both suggestion and result; after a cancelled prompt it is unchanged.
    if (chosen)
        path = *chosen;
    return chosen.has_value();
}

bool CWinApp::SaveAllModified()
{
    // Stops at the first template that returns false, leaving later ones unasked; without
    // templates the answer is true.
    return std::ranges::all_of(m_templates, &CDocTemplate::SaveAllModified);
}

void CWinApp::CloseAllDocuments()
{
    std::ranges::for_each(m_templates, &CDocTemplate::CloseAllDocuments);
}
