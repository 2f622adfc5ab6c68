#pragma once

#include "framework/Api.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

class CArchive;
class CRuntimeClass;

/// The root of the classes that can be created through their CRuntimeClass or stored in an archive.
class FRAMEWORK_API CObject {
public:
    CObject() = default;
    virtual ~CObject();

    /// Stores the object's members in the archive or loads them from it.
    virtual void Serialize(CArchive& archive);

    /// For a class known only at run time; otherwise use dynamic_cast.
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

/// A class as a value; RUNTIME_CLASS gives it. Each module has its own copy, so never compare their addresses.
class CRuntimeClass {
public:
    template <class T>
    static const CRuntimeClass* Of()
    {
        static const CRuntimeClass runtimeClass(&Create<T>, &Matches<T>);
        return &runtimeClass;
    }

    /// A new object of the class; null if the class has no public default constructor.
    std::unique_ptr<CObject> CreateObject() const { return m_create(); }

    /// A new object of the class; null also if the class is no kind of Base.
    template <class Base>
    std::unique_ptr<Base> CreateAs() const
    {
        std::unique_ptr<CObject> object = CreateObject();
        return std::unique_ptr<Base>(dynamic_cast<Base*>(object.get()) ? static_cast<Base*>(object.release())
                                                                       : nullptr);
    }

    /// Whether the object is of this class or of one derived from it.
    bool IsBaseOf(const CObject& object) const { return m_matches(&object); }

private:
    using Creator = std::unique_ptr<CObject> (*)();
    using Matcher = bool (*)(const CObject*);

    CRuntimeClass(Creator create, Matcher matches) : m_create(create), m_matches(matches) {}

    template <class T>
    static std::unique_ptr<CObject> Create()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

    template <class T>
    static bool Matches(const CObject* object)
    {
        return dynamic_cast<const T*>(object) != nullptr;
    }

    Creator m_create;
    Matcher m_matches;
};

#define RUNTIME_CLASS(Class) (CRuntimeClass::Of<Class>())
