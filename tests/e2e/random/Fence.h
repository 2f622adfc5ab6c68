#pragma once

#include "Redirection.h"

#include <list>

/// Keeps this process inside its sandbox for as long as it lives. Of all paths only the drives D: and E: and the
/// prefix's own scratch folders exist: not the build folder, not the system folder, whose files all prefixes share,
/// not the Linux root that Wine's file dialogs offer, and no serial port. Programs only seem to start.
class Fence {
public:
    Fence();

private:
    std::list<Redirection> m_redirections;
};
