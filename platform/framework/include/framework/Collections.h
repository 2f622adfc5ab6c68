#pragma once

#include "framework/Object.h"
#include "framework/String.h"

#include <list>
#include <vector>

/// A vector that is also counted and indexed by int, as the list controls are. It does not own what pointers point to.
template <class T>
class CArray : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int GetSize() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    const T& GetAt(int index) const { return this->at(index); }

    /// Answers the new element's index.
    int Add(T value)
    {
        this->push_back(std::move(value));
        return GetSize() - 1;
    }

    void InsertAt(int index, T value) { this->insert(this->begin() + index, std::move(value)); }
    void RemoveAt(int index) { this->erase(this->begin() + index); }
    void RemoveAll() { this->clear(); }
};

using CObArray = CArray<CObject*>;
using CPtrArray = CArray<void*>;
using CStringArray = CArray<CString>;
using CWordArray = CArray<WORD>;
using CDWordArray = CArray<DWORD>;

using CObList = std::list<CObject*>;
using CPtrList = std::list<void*>;
using CStringList = std::list<CString>;
