#pragma once

#include "framework/DocTemplate.h"
#include "resources/PaneKind.h"

/// The document, frame and view classes of one kind of pane, as the host program registers them.
class CYKPaneTemplate : public CMultiDocTemplate {
public:
    CYKPaneTemplate(UINT resourceId, PaneKind kind, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                    const CRuntimeClass* viewClass)
        : CMultiDocTemplate(resourceId, documentClass, frameClass, viewClass), m_kind(kind)
    {
    }

    PaneKind GetKind() const { return m_kind; }

private:
    PaneKind m_kind;
};
