#pragma once

/// What this process holds. Wine keeps no count, so every possible handle is tried.
struct ResourceCounts {
    int kernelHandles = 0;
    int gdiObjects = 0; ///< with the bitmaps of icons, cursors and image lists
    int windows = 0;
    int menus = 0;

    static ResourceCounts Take();
};
