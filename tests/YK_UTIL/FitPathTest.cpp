/*
 * Checks that a path too long for its place loses its middle, first against a plain character
 * count and then against the width of a real window in its current font.
 */
#include "util/FitPath.h"

#include "framework/Handle.h"
#include "framework/WindowRef.h"

#include <gtest/gtest.h>

TEST(FitPath, KeepsTheDriveAndTheTail)
{
    const auto shorten = [](const char* path, size_t room) {
        return ShortenPath(path, [=](std::string_view text) { return text.size() <= room; });
    };
    EXPECT_STREQ(shorten("C:\\dir\\file", 11), "C:\\dir\\file");
    EXPECT_STREQ(shorten("C:\\dir\\file", 10), "C:\\...file");
    // The drive and the dots remain even when nothing fits.
    EXPECT_STREQ(shorten("C:\\dir\\file", 0), "C:\\...");
    EXPECT_STREQ(shorten("\\\\server\\share", 9), "...\\share");
    EXPECT_STREQ(shorten("", 0), "");
}

TEST(FitPath, MeasuresWithTheWindowsOwnFont)
{
    const UniqueWindow owner(CreateWindow("STATIC", "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr));
    const WindowRef window(owner.Get());
    const char* path = "C:\\short\\path.txt";
    FitPathInWindow(path, &window);
    EXPECT_STREQ(window.GetWindowText(), path);

    const LOGFONT description{.lfHeight = -32, .lfFaceName = "Arial"};
    const UniqueFont large(CreateFontIndirect(&description));
    // The 200 pixels that held the path before are too narrow for letters 32 high.
    window.SetFont(large.Get());
    FitPathInWindow(path, &window);
    EXPECT_TRUE(window.GetWindowText().StartsWith("C:\\..."));
}
