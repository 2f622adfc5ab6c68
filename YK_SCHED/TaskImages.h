#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <string>
#include <unordered_map>

/// The width and height of the lists' images.
constexpr int kTaskImageSize = 16;

/// Loads a strip of square images in which white is transparent.
UniqueImageList LoadImageStrip(UINT bitmapId, int imageWidth);

/// The small images of the lists: those of the bitmap, followed by the icons of the tasks' programs.
class CTaskImages {
public:
    bool Create();
    HIMAGELIST Get() const { return m_images.Get(); }

    /// The image of a file's icon, which all files with that icon share. The shell is asked once for each file.
    int GetImageOfFile(const CString& path);

private:
    int FindImageOfFile(const CString& path);

    UniqueImageList m_images;
    std::unordered_map<int, int> m_imageBySystemIcon;
    std::unordered_map<std::string, int> m_imageByFile;
};
