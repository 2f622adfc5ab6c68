#pragma once

#include <string>
#include <vector>

/// The default printer, for as long as this object lives. It prints PostScript into the test's folder.
class PostScriptPrinter {
public:
    PostScriptPrinter();
    PostScriptPrinter(const PostScriptPrinter&) = delete;
    PostScriptPrinter& operator=(const PostScriptPrinter&) = delete;
    ~PostScriptPrinter();

    /// The lines of each page of the last job, as Ghostscript reads them, with runs of blanks made one.
    std::vector<std::vector<std::string>> ReadPages() const;

private:
    void* m_printer = nullptr;
};
