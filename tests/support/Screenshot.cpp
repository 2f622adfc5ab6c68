/*
 * Reads pixels off the screen once the windows have painted, to write them as a PNG or to hand
 * their colours to a test. Both ways wait for painting first and then copy a screen rectangle as
 * 32-bit pixels. A screenshot goes on through the PNG encoder into a file, while the colour
 * queries turn the same bytes into COLORREFs. Since the source is the screen, whatever covers a
 * window is captured with it.
 */
#include "support/Screenshot.h"

#include "support/Files.h"
#include "support/Linux.h"
#include "support/Wait.h"

#include "framework/Gdi.h"
#include "framework/Handle.h"
#include "framework/Path.h"

#include <algorithm>
#include <zlib.h>

namespace {

constexpr int kBytesPerPixel = 4;

// The first wait gives up after two seconds, so a window that keeps repainting delays a capture
// but does not fail it.
void FinishPainting()
{
    const auto isPainted = [](Window window) { return !GetUpdateRect(window, nullptr, FALSE); };
    const auto isAllPainted = [&](Window window) {
        return isPainted(window) && std::ranges::all_of(window.Descendants(), isPainted);
    };
    static_cast<void>(
        WaitFor([&] { return std::ranges::all_of(OpenWindows(), isAllPainted); }, std::chrono::seconds(2)));
    // Wine hands what was painted to the display once a program is idle, and gives no word of it.
    static_cast<void>(WaitFor([] { return false; }, std::chrono::milliseconds(150)));
}

/// Blue, green, red and an unused byte for each pixel, from the top row down.
std::string CaptureScreen(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // The negative height asks for rows from the top down. Four bytes a pixel leave no padding
    // between rows: 3 by 2 pixels are exactly 24 bytes.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, kBytesPerPixel * CHAR_BIT, BI_RGB}};
    void* pixels = nullptr;
    // Declared before the device contexts, so that it is destroyed after the one it is selected
    // into. It owns the pixels, which the return statement copies out first.
    const CBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const UniqueDC screen(CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    SelectObject(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    return {static_cast<const char*>(pixels), static_cast<size_t>(width * height * kBytesPerPixel)};
}

std::string BigEndian(uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    // The checksum covers type and data, but the length counts the data alone: 0 for IEND.
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string EncodePng(const std::string& pixels, size_t width, size_t height)
{
    constexpr char kNoFilter = 0;
    std::string rows;
    // With a width of 2, rows start at bytes 0, 8 and 16. Each becomes 7 bytes: the filter byte
    // and two pixels, turned from blue-green-red to red-green-blue.
    for (size_t at = 0; at < pixels.size(); at += kBytesPerPixel) {
        if (at % (width * kBytesPerPixel) == 0)
            rows += kNoFilter;
        rows += {pixels[at + 2], pixels[at + 1], pixels[at]};
    }

    // Goes in as the room available and comes back as the length used.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(size);

    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitRgb) +
           PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

} // namespace

std::string Screenshot(std::string_view name, Window window)
{
    FinishPainting();
    const RECT area = (window ? window : Window(GetDesktopWindow())).Rect();
    const std::string png = EncodePng(CaptureScreen(area), area.right - area.left, area.bottom - area.top);
    const std::string path = WriteTestFile(ProgramPath("..\\screenshots\\" + std::string(name) + ".png"), png);
    // With -z the path ends in a zero byte instead of a line break, and c_str() cuts the answer
    // there.
    return Linux("realpath -z '" + LinuxPath(path) + '\'').c_str();
}

COLORREF ColorAt(Window window, POINT point)
{
    return ColorsIn(window, {point.x, point.y, point.x + 1, point.y + 1}).front();
}

std::vector<COLORREF> ColorsIn(Window window, RECT area)
{
    FinishPainting();
    // Treats the rectangle as two points, its corners, and moves both from client to screen
    // coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const std::string pixels = CaptureScreen(area);
    std::vector<COLORREF> colors;
    for (size_t at = 0; at < pixels.size(); at += kBytesPerPixel)
        colors.push_back(RGB(pixels[at + 2], pixels[at + 1], pixels[at]));
    return colors;
}
