#pragma once

#include "framework/Handle.h"
#include "framework/RegKey.h"
#include "model/TaskData.h"

#include <memory>
#include <mutex>

/// A flag that tasks test and set. Other programs know it as the system semaphore of its external name, whose count is
/// above 0 for On and 0 for Off. Any thread may call any operation.
class CSchedSemaphore {
public:
    /// Stores the state, which another program may have changed.
    ~CSchedSemaphore();

    /// Keeps the key when all the values are sound and the system semaphore is there.
    bool Load(CRegKey key);
    /// Stores a new semaphore. Without an external name it takes the name of its key.
    bool Create(const CString& description, bool on, const char* externalName = nullptr);
    bool DeleteKey();

    bool IsOn() const;
    void SetState(bool on);

    SemaphoreId GetId() const { return m_id; }
    CString GetExternalName() const;
    /// Carries the state over to the new name. Nothing changes when the system refuses it.
    bool SetExternalName(const CString& name);
    CString GetDescription() const;
    bool SetDescription(const CString& description);

private:
    /// Makes the system semaphore of the name in the state, or opens it if another program has made it.
    static UniqueKernelObject CreateHandle(const CString& name, bool on);
    bool TakeOne() const;
    bool SaveState() const;

    mutable std::recursive_mutex m_mutex;
    SemaphoreId m_id = kNoSemaphore;
    CRegKey m_key;
    UniqueKernelObject m_handle;
    CString m_externalName;
    CString m_description;
};

using SemaphorePtr = std::shared_ptr<CSchedSemaphore>;
