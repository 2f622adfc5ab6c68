/*
 * Gives the Win32 structures SIZE, POINT and RECT constructors, comparison and arithmetic. The
 * classes add no data and no virtual functions, so a pointer to one serves wherever the system
 * wants its base, as `IntersectRect` does with `this`. Operators take the plain structures and
 * return the classes, so results can be chained. A rectangle's edges are stored as given and are
 * never put in order.
 */
#pragma once

#include "framework/Win32.h"

/// An extent, or the distance between two points.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    constexpr CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    constexpr CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
};

/// A position.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int left, int top) : POINT{left, top} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    /// Unpacks the position that a mouse message carries; its halves are signed.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))}
    {
    }

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(SIZE offset) const { return CPoint(x + offset.cx, y + offset.cy); }
    // Two positions differ by an extent, not by another position: (7, 5) less (10, 1) is (-3, 4).
    constexpr CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
};

/// A rectangle that includes its left and top edges and excludes its right and bottom ones.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    // The far edges lie just outside: origin (10, 20) and size (30, 40) give right 40 and bottom
    // 60.
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // The division drops the fraction towards zero: edges 0 and 5 give 2, but -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Edges in the wrong order count as empty too, not just a zero width or height.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }

    constexpr bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRect(int x1, int y1, int x2, int y2) { *this = CRect(x1, y1, x2, y2); }
    // The arguments are worked out from the old edges before `SetRect` replaces them all.
    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void OffsetRect(SIZE offset) { OffsetRect(offset.cx, offset.cy); }
    // Each side moves, so a width of 10 inflated by 3 becomes 16.
    constexpr void InflateRect(int dx, int dy) { SetRect(left - dx, top - dy, right + dx, bottom + dy); }
    // Deflating too far crosses the edges: a width of 10 deflated by 6 becomes -2, which
    // `IsRectEmpty` reports as empty.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }

    /// Becomes what the two rectangles have in common, and answers whether that is anything.
    bool IntersectRect(const RECT& first, const RECT& second) { return ::IntersectRect(this, &first, &second); }

    constexpr bool operator==(const CRect& other) const
    {
        // Compares edges, so two empty rectangles in different places are unequal.
        return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
    }
};
