#pragma once

#include "obj/HostApp.h"

#include <type_traits>

// A class lists its stored values once, as calls of `exchange(entry, member)`, and runs the list with either of these.
// Texts and numbers are profile values of their own type; a structure is a binary value.

/// Reads values of a section into members. A member whose value is missing stays as it is.
struct ProfileReader {
    void operator()(const char* entry, CString& text) const
    {
        text = AfxGetApp()->GetProfileString(section, entry, text);
    }

    template <class T>
    void operator()(const char* entry, T& value) const
    {
        if constexpr (std::is_class_v<T>)
            GetHostApp().GetProfileBinary(section, entry, &value, sizeof value, &value);
        else
            value = static_cast<T>(AfxGetApp()->GetProfileInt(section, entry, static_cast<int>(value)));
    }

    const char* section;
};

/// Writes members as values of a section.
struct ProfileWriter {
    void operator()(const char* entry, const CString& text) const
    {
        AfxGetApp()->WriteProfileString(section, entry, text);
    }

    template <class T>
    void operator()(const char* entry, const T& value) const
    {
        if constexpr (std::is_class_v<T>)
            GetHostApp().WriteProfileBinary(section, entry, &value, sizeof value);
        else
            AfxGetApp()->WriteProfileInt(section, entry, static_cast<int>(value));
    }

    const char* section;
};
