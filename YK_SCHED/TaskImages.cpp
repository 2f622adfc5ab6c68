#include "TaskImages.h"

#include "framework/Resource.h"
#include "model/SchedTask.h"
#include "res/SchedIds.h"

#include <shellapi.h>

namespace {

constexpr int kGrowBy = 10;
constexpr COLORREF kMaskColor = RGB(255, 255, 255);

} // namespace

UniqueImageList LoadImageStrip(UINT bitmapId, int imageWidth)
{
    return UniqueImageList(ImageList_LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(bitmapId), imageWidth, kGrowBy,
                                               kMaskColor, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

bool CTaskImages::Create()
{
    m_images = LoadImageStrip(IDB_TASK_IMAGES, kTaskImageSize);
    return static_cast<bool>(m_images);
}

int CTaskImages::GetImageOfFile(const CString& path)
{
    const std::string key = ToUpper(path.View()).Str();
    const auto known = m_imageByFile.find(key);
    return known != m_imageByFile.end() ? known->second
                                        : m_imageByFile.emplace(key, FindImageOfFile(path)).first->second;
}

int CTaskImages::FindImageOfFile(const CString& path)
{
    SHFILEINFOA info{};
    const auto systemImages =
        reinterpret_cast<HIMAGELIST>(SHGetFileInfoA(path, 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (!systemImages)
        return kProgramImage;

    const auto [entry, isNew] = m_imageBySystemIcon.try_emplace(info.iIcon, kProgramImage);
    if (isNew) {
        const UniqueIcon icon(ImageList_GetIcon(systemImages, info.iIcon, ILD_NORMAL));
        if (const int image = ImageList_AddIcon(Get(), icon.Get()); image >= 0)
            entry->second = image;
    }
    return entry->second;
}
