/*
 * Gives each view the panel font of the registry settings.
 */
#include "frame/YKView.h"

#include "obj/Registry.h"

CYKView::CYKView() : m_font(AfxGetRegistry()->fonts.panel) {}
