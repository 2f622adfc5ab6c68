#pragma once

#include "framework/Handle.h"
#include "util/Api.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Both searches compare bytes exactly, and take a text to end at its first NUL.

/// Supplies a text piece by piece: fills the start of the buffer and answers how many bytes, 0 when there are no more.
using TextReader = std::function<size_t(std::span<char> buffer)>;

/// Opens a file for reading without keeping anybody from writing it.
YK_UTIL_API UniqueFile OpenForSearch(const char* path);
/// Reads on from the file's position. A read error ends the text.
YK_UTIL_API TextReader FileReader(HANDLE file);
/// Whether there is a NUL near the start of a file that was just opened. Leaves the file at its start.
YK_UTIL_API bool IsBinaryFile(HANDLE file);

/// Finds a plain text.
class YK_UTIL_API CSimpleExp {
public:
    /// A flag of Match: no letter may stand before or after an occurrence.
    static constexpr unsigned kWholeWords = 2;
    static constexpr int kNoLimit = -1;

    explicit CSimpleExp(const char* pattern);
    CSimpleExp(const CSimpleExp&) = delete;
    CSimpleExp& operator=(const CSimpleExp&) = delete;

    /// Counts up to `maxCount` occurrences from `start` on, overlapping ones too. Unless it is null, `pairs` receives
    /// the offsets of the first and the last byte of each.
    int Match(std::string_view text, int* pairs, int maxCount, int start = 0, unsigned flags = 0) const;
    /// Whether the pattern occurs in a text of any length.
    bool OccursIn(const TextReader& read) const;

private:
    size_t Find(std::string_view text, size_t from) const;

    std::string m_pattern;
    std::boyer_moore_horspool_searcher<const char*> m_searcher;
};

/// Finds a regular expression in the Emacs syntax, in which ^ and $ match at every line.
class YK_UTIL_API CRegularExp {
public:
    static constexpr int kNotFound = -1;
    static constexpr int kSearchFailed = -2;

    CRegularExp();
    ~CRegularExp();

    /// Answers null, or what is wrong with the expression.
    const char* Compile(const char* pattern);
    /// The offset of the first match, kNotFound or kSearchFailed. Without a compiled expression nothing is found.
    int Match(std::string_view text) const;
    /// Whether the expression matches somewhere in a text. An empty text, or one too big for memory, holds no match.
    bool OccursIn(const TextReader& read) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};
