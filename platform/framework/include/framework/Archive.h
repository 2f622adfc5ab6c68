#pragma once

#include "framework/Api.h"
#include "framework/Bytes.h"
#include "framework/Exception.h"
#include "framework/Object.h"

#include <map>
#include <ranges>

class CFile;

/// Makes a class known to archives, with one object in the class's source file:
///
///     const CSerialClass kSerialClass(RUNTIME_CLASS(CTreeNode), "CTreeNode", 0);
///
/// An object of a class that is not known itself is stored as one of its nearest known base.
class FRAMEWORK_API CSerialClass {
public:
    CSerialClass(const CRuntimeClass* runtimeClass, std::string_view name, std::uint16_t schema);
    CSerialClass(const CSerialClass&) = delete;
    CSerialClass& operator=(const CSerialClass&) = delete;
    ~CSerialClass();

private:
    friend class CArchive;

    static const CSerialClass* Find(std::string_view name);
    static const CSerialClass* Find(const CObject& object);

    const CRuntimeClass* m_runtimeClass;
    std::string m_name;
    std::uint16_t m_schema;
};

/// Stores values and trees of objects in a file or in memory, little-endian, or loads them again. Damaged input throws
/// a CArchiveException. Each loaded object has exactly one owner, so references to objects loaded earlier count as
/// damage, and an object that is stored twice is loaded as two.
class FRAMEWORK_API CArchive {
public:
    enum class Mode { Store, Load };

    /// How deep objects may lie within each other.
    static constexpr int kMaxDepth = 512;

    /// Works from the file's current position. After storing, call `Flush`: the destructor writes nothing.
    CArchive(CFile& file, Mode mode);
    static CArchive StoringTo(Bytes& output) { return CArchive(output); }
    static CArchive LoadingFrom(ByteSpan input) { return CArchive(input); }
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_output != nullptr; }

    /// Brings the file's position to where the archive stands, writing what is still buffered.
    void Flush();
    /// The file, flushed, for reading or writing it directly; null for an archive in memory.
    CFile* GetFile();

    void Write(ByteSpan bytes);
    /// Fills the buffer.
    void Read(std::span<std::uint8_t> buffer);

    /// Integers take as many bytes as their type has: use types of fixed width.
    template <std::integral T>
    CArchive& operator<<(T value)
    {
        std::uint8_t field[sizeof(T)];
        ByteWriter(std::span(field)).Write(value);
        Write(field);
        return *this;
    }

    template <std::integral T>
    CArchive& operator>>(T& value)
    {
        value = Read<T>();
        return *this;
    }

    template <std::integral T>
    T Read()
    {
        std::uint8_t field[sizeof(T)];
        Read(field);
        return ByteReader(field).Read<T>();
    }

    /// A text is its length, in one, three or seven bytes, and its characters.
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);

    /// The number of items of a collection, in two or six bytes. One that exceeds the bytes left is refused.
    void WriteCount(std::size_t count);
    std::size_t ReadCount();

    /// An object, or null: a tag for its class, then what its `Serialize` stores.
    void WriteObject(CObject* object);

    /// Loads an object that must be a `T`; never null.
    template <class T>
    std::unique_ptr<T> ReadObject()
    {
        std::unique_ptr<T> object(static_cast<T*>(ReadObjectOf(*RUNTIME_CLASS(T)).release()));
        if (!object)
            throw CArchiveException(CArchiveException::Cause::BadValue);
        return object;
    }

    /// An array or list of pointers, plain or smart: its count, then each object.
    template <std::ranges::sized_range Objects>
    void WriteObjects(const Objects& objects)
    {
        WriteCount(std::ranges::size(objects));
        for (const auto& object : objects)
            WriteObject(&*object);
    }

    template <class T>
    std::vector<std::unique_ptr<T>> ReadObjects()
    {
        std::vector<std::unique_ptr<T>> objects;
        for (std::size_t left = ReadCount(); left > 0; --left)
            objects.push_back(ReadObject<T>());
        return objects;
    }

private:
    explicit CArchive(Bytes& output) : m_output(&output) {}
    explicit CArchive(ByteSpan input) : m_input(input) {}

    void Refill();
    void Require(std::size_t count) const;
    CString ReadText(std::size_t length);
    void WriteClass(const CSerialClass& serialClass);
    const CSerialClass* ReadClass();
    const CSerialClass* ReadNewClass();
    std::unique_ptr<CObject> ReadObjectOf(const CRuntimeClass& expected);
    void SerializeBody(CObject& object);

    CFile* m_file = nullptr;
    Bytes m_buffer;
    Bytes* m_output = nullptr;
    ByteSpan m_input; ///< fetched, but not yet consumed

    std::map<std::uint32_t, const CSerialClass*> m_classes;
    std::uint32_t m_nextIndex = 1; ///< classes and objects are numbered together, as they appear
    int m_depth = 0;
};
