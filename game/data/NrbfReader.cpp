/*
 * Decodes a binary message into a list of texts, a text-to-integer dictionary or an empty value,
 * in two passes. Parser walks the bytes once from front to back and files each object under its
 * id, leaving references unresolved because a target may come later than the slot that names it.
 * ShapeReader then starts at the root id, follows the references, checks type names and members,
 * and copies the contents into the result. Both passes signal trouble with false or a null pointer
 * and leave a sentence in their error field, so the parse must have succeeded before the shapes
 * are read.
 */
#include "data/NrbfReader.h"

#include "engine/core/Utf8.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/NrbfFormat.h"

using namespace NrbfFormat;

namespace {

// Objects written inside objects nest this deep at most; our two shapes need three levels.
constexpr int MAX_DEPTH = 16;

// A member or array slot: nothing, a primitive, or the id of an object held elsewhere.
struct Value {
    // The kind decides whether the number means anything: it is set for INT32 and REFERENCE, while
    // OTHER_PRIMITIVE records only that some value stood there.
    enum Kind { NULL_VALUE, INT32, OTHER_PRIMITIVE, REFERENCE } kind = NULL_VALUE;
    int32_t number = 0;  // the integer, or the id referred to
};

// The primitive type is filled in only for primitives and arrays of primitives; for other members
// it stays 0 and is not consulted.
struct Member {
    std::string name;
    uint8_t binaryType = 0;
    uint8_t primitiveType = 0;
};

// One layout can serve many objects: a later record may name an earlier object's id instead of
// repeating the member list.
struct Layout {
    std::string typeName;  // canonical: generic arguments without their library
    std::vector<Member> members;
};

// The values run parallel to the layout's members, so value i belongs to member i and both have
// the same length.
struct ClassObject {
    size_t layout = 0;  // index into the parser's layouts
    std::vector<Value> values;
};

struct TextObject {
    std::string text;
};

// Only the slots that hold something are kept, with their index: a run of nulls costs nothing.
struct ArrayObject {
    // Counts the null slots too, so it can be larger than the number of slots kept. Comparing the
    // two is how missing entries are found later.
    int32_t length = 0;
    uint8_t elementType = 0;
    std::string elementTypeName;  // canonical, for class elements
    std::vector<std::pair<int32_t, Value>> slots;
};

using Object = std::variant<TextObject, ClassObject, ArrayObject>;

// "A`1[[B, lib, Version=…],[C, lib]]" -> "A`1[[B],[C]]", recursively; anything it cannot follow
// (or nested deeper than any real name) is returned unchanged and so matches no expected name.
std::string CanonicalTypeName(std::string_view name) {
    // The outermost name counts as the first level. The limit also bounds the recursion below.
    constexpr int MAX_NESTING = 8;
    std::string out;
    size_t pos = 0;
    int nesting = 0;
    // A lambda cannot name itself, so it receives itself as an argument. Each call reads one type
    // name and stops at the first character that does not belong to it, leaving that to the
    // caller.
    auto parse = [&](auto& self) -> bool {
        if (++nesting > MAX_NESTING) return false;
        while (pos < name.size() && name[pos] != '[' && name[pos] != ']' && name[pos] != ',')
            out += name[pos++];
        // For "A`1[[B, lib]]" the outer call has copied "A`1" and now copies the first bracket.
        // The loop copies the second, the inner call copies "B" and stops at the comma, ", lib" is
        // skipped, and the closing brackets complete "A`1[[B]]".
        if (name.substr(pos, 2) == "[[") {
            out += '[';
            ++pos;
            while (true) {
                if (pos >= name.size() || name[pos] != '[') return false;
                out += '[';
                ++pos;
                if (!self(self)) return false;
                // The library of this argument runs to its closing bracket.
                while (pos < name.size() && name[pos] != ']') ++pos;
                if (pos >= name.size()) return false;
                out += ']';
                ++pos;
                if (pos < name.size() && name[pos] == ',') {
                    out += ',';
                    ++pos;
                    continue;
                }
                if (pos < name.size() && name[pos] == ']') {
                    out += ']';
                    ++pos;
                    break;
                }
                return false;
            }
        }
        // Array suffixes belong to the type name itself and are kept, both on the whole name and
        // on an argument. The position never passes the end of the name, which substr requires.
        while (name.substr(pos, 2) == "[]") {
            out += "[]";
            pos += 2;
        }
        --nesting;
        return true;
    };
    // Leftover characters also count as a failure: a plain "B, lib" stops at the comma and comes
    // back whole, library included.
    if (!parse(parse) || pos != name.size()) return std::string(name);
    return out;
}


// Reads the records of one message into objects by id; the shapes are checked afterwards.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    // Must return true before the objects, the root id or the layouts are used; after a failure
    // they may be only partly filled.
    bool ParseMessage();
    int32_t RootId() const { return _rootId; }
    const std::string& Error() const { return _error; }
    // The pointer leads into the parser's own map, so it is good only while the parser lives. An
    // unknown id gives null.
    const Object* Find(int32_t id) const {
        auto it = _objects.find(id);
        return it == _objects.end() ? nullptr : &it->second;
    }
    // The index is not checked; it must come from a ClassObject of this parser.
    const Layout& LayoutAt(size_t index) const { return _layouts[index]; }

private:
    // Keeps the first error only, with the read position at that moment, and returns false so that
    // callers can return the call directly.
    bool Fail(const std::string& what) {
        if (_error.empty()) _error = "at byte " + std::to_string(_pos) + ": " + what;
        return false;
    }
    // Cannot wrap around, because the position moves forward only after a check that enough bytes
    // are left.
    size_t Left() const { return _bytes.size() - _pos; }
    bool Need(size_t count, const char* what) {
        return count <= Left() || Fail(std::string("the message ends inside ") + what);
    }

    bool ReadByte(uint8_t& value, const char* what);
    bool ReadInt32(int32_t& value, const char* what);
    bool ReadText(std::string& text, const char* what);
    bool ReadTypeInfo(uint8_t binaryType, Member& member);
    bool ReadPrimitive(uint8_t primitiveType, Value& value);
    bool ReadLibrary();
    bool ReadRecord(int depth, Value& value, int32_t* nullRun);
    bool ReadClass(uint8_t recordType, int depth, Value& value);
    bool ReadLayout(uint8_t recordType, Layout& layout);
    bool ReadArray(uint8_t recordType, int depth, Value& value);
    bool ReadSlots(ArrayObject& array, int depth);
    bool Register(int32_t id, Object object, Value& value);

    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
    std::string _error;
    int32_t _rootId = 0;
    std::unordered_map<int32_t, Object> _objects;
    // Grows while nested objects are being read, which can move its elements. Objects therefore
    // hold an index into it rather than a pointer.
    std::vector<Layout> _layouts;
    std::unordered_map<int32_t, size_t> _layoutOf;  // object id -> its layout, for later references
    // Only the ids are kept, to check that a class record names a library announced before it.
    std::unordered_set<int32_t> _libraries;
};

bool Parser::ReadByte(uint8_t& value, const char* what) {
    if (!Need(1, what)) return false;
    value = _bytes[_pos++];
    return true;
}

bool Parser::ReadInt32(int32_t& value, const char* what) {
    if (!Need(4, what)) return false;
    // Assembled low byte first, whatever the byte order of the device: 2C 01 00 00 gives 44 + 256
    // = 300. The unsigned type keeps the top byte from being shifted into a sign bit.
    uint32_t bits = uint32_t{_bytes[_pos]} | (uint32_t{_bytes[_pos + 1]} << 8) |
                    (uint32_t{_bytes[_pos + 2]} << 16) | (uint32_t{_bytes[_pos + 3]} << 24);
    value = static_cast<int32_t>(bits);
    _pos += 4;
    return true;
}

// A UTF-8 text after its byte count in 7-bit groups (at most five, low group first).
bool Parser::ReadText(std::string& text, const char* what) {
    // Wider than the 32-bit result so that five groups of seven bits, 35 in all, fit before the
    // range check. The bytes 96 01 give 22 + (1 << 7) = 150.
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) return Fail(std::string("the length of ") + what + " has too many bytes");
        uint8_t part;
        if (!ReadByte(part, what)) return false;
        length |= uint64_t{part & 0x7Fu} << shift;
        if ((part & 0x80) == 0) break;
    }
    if (length > INT32_MAX) return Fail(std::string("the length of ") + what + " is negative");
    // Checked before the text is allocated, so a false length cannot request more memory than the
    // message has bytes.
    if (length > Left())
        return Fail(std::string(what) + " claims " + std::to_string(length) + " bytes but " +
                    std::to_string(Left()) + " are left");
    text.assign(reinterpret_cast<const char*>(_bytes.data() + _pos), static_cast<size_t>(length));
    _pos += static_cast<size_t>(length);
    if (!engine::IsValidUtf8(text)) return Fail(std::string(what) + " is not valid UTF-8");
    return true;
}

// Reads the extra data that follows some member types. Class names and library ids are read only
// to move past them; skipping one would shift everything after it.
bool Parser::ReadTypeInfo(uint8_t binaryType, Member& member) {
    switch (binaryType) {
        case TYPE_PRIMITIVE:
        case TYPE_PRIMITIVE_ARRAY:
            return ReadByte(member.primitiveType, "a primitive type");
        case TYPE_SYSTEM_CLASS: {
            std::string name;
            return ReadText(name, "a class name");
        }
        case TYPE_CLASS: {
            std::string name;
            int32_t library;
            return ReadText(name, "a class name") && ReadInt32(library, "a library id");
        }
        case TYPE_STRING:
        case TYPE_OBJECT:
        case TYPE_OBJECT_ARRAY:
        case TYPE_STRING_ARRAY:
            return true;
        default:
            return Fail("unknown member type " + std::to_string(binaryType));
    }
}

// A primitive written in place. Only 32-bit integers are kept; the other fixed-size kinds are
// stepped over so that a layout using them is refused by its shape, not by the parser.
bool Parser::ReadPrimitive(uint8_t primitiveType, Value& value) {
    size_t size = 0;
    switch (primitiveType) {
        case PRIMITIVE_INT32: {
            value.kind = Value::INT32;
            return ReadInt32(value.number, "an integer");
        }
        case PRIMITIVE_BOOLEAN:
        case PRIMITIVE_BYTE:
        case PRIMITIVE_SBYTE:
            size = 1;
            break;
        case PRIMITIVE_INT16:
        case PRIMITIVE_UINT16:
            size = 2;
            break;
        case PRIMITIVE_UINT32:
        case PRIMITIVE_SINGLE:
            size = 4;
            break;
        case PRIMITIVE_INT64:
        case PRIMITIVE_UINT64:
        case PRIMITIVE_DOUBLE:
        case PRIMITIVE_TIMESPAN:
        case PRIMITIVE_DATETIME:
            size = 8;
            break;
        // Characters, decimals and texts take a varying number of bytes in this format, so they
        // cannot be stepped over by a fixed size and end the parse.
        default:
            return Fail("primitive type " + std::to_string(primitiveType) + " is not supported");
    }
    if (!Need(size, "a primitive value")) return false;
    _pos += size;
    value.kind = Value::OTHER_PRIMITIVE;
    return true;
}

bool Parser::ReadLibrary() {
    int32_t id;
    std::string name;
    if (!ReadInt32(id, "a library record") || !ReadText(name, "a library name")) return false;
    if (!_libraries.insert(id).second) return Fail("library id " + std::to_string(id) + " appears twice");
    return true;
}

bool Parser::Register(int32_t id, Object object, Value& value) {
    // Id 0 is reserved: a root id of 0 means that the message holds no object. Texts, classes and
    // arrays share one id space, so a text and an array cannot use the same id either.
    if (id == 0) return Fail("an object has the id 0");
    if (!_objects.emplace(id, std::move(object)).second)
        return Fail("object id " + std::to_string(id) + " appears twice");
    value.kind = Value::REFERENCE;
    value.number = id;
    return true;
}

// One record in a member or array slot. nullRun is given only where a run of nulls may stand (in an
// array) and then receives its length.
bool Parser::ReadRecord(int depth, Value& value, int32_t* nullRun) {
    // Top-level records arrive at depth 0, and members and array slots add one. Since the records
    // call each other recursively, this limit also bounds the use of the stack.
    if (depth > MAX_DEPTH) return Fail("objects are nested too deeply");
    uint8_t type;
    if (!ReadByte(type, "a record")) return false;
    // Libraries are announced just before the first record that needs them.
    while (type == BINARY_LIBRARY) {
        // Reads the type of the following record too, so several library records in a row are
        // consumed before the real one is handled.
        if (!ReadLibrary() || !ReadByte(type, "a record")) return false;
    }
    switch (type) {
        case CLASS_WITH_ID:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES:
            return ReadClass(type, depth, value);
        case BINARY_OBJECT_STRING: {
            int32_t id;
            TextObject text;
            return ReadInt32(id, "a text record") && ReadText(text.text, "a text") &&
                   Register(id, std::move(text), value);
        }
        case BINARY_ARRAY:
        case ARRAY_SINGLE_STRING:
            return ReadArray(type, depth, value);
        case MEMBER_PRIMITIVE_TYPED: {
            uint8_t primitiveType;
            return ReadByte(primitiveType, "a typed primitive") && ReadPrimitive(primitiveType, value);
        }
        case MEMBER_REFERENCE:
            // The id is not looked up here, because the object may still be ahead in the message.
            // ShapeReader reports the ones that lead nowhere.
            value.kind = Value::REFERENCE;
            return ReadInt32(value.number, "a reference");
        case OBJECT_NULL:
            value.kind = Value::NULL_VALUE;
            // Zero stands for a single null, which ReadSlots counts as one slot.
            if (nullRun) *nullRun = 0;
            return true;
        case OBJECT_NULL_MULTIPLE_256:
        case OBJECT_NULL_MULTIPLE: {
            if (!nullRun) return Fail("a run of nulls outside an array");
            int32_t count;
            if (type == OBJECT_NULL_MULTIPLE_256) {
                uint8_t small;
                if (!ReadByte(small, "a run of nulls")) return false;
                count = small;
            } else if (!ReadInt32(count, "a run of nulls")) {
                return false;
            }
            // A run of 0 has to be refused, since ReadSlots would take it for a single null and
            // advance by one.
            if (count <= 0) return Fail("a run of " + std::to_string(count) + " nulls");
            value.kind = Value::NULL_VALUE;
            *nullRun = count;
            return true;
        }
        case SYSTEM_CLASS_WITH_MEMBERS:
        case CLASS_WITH_MEMBERS:
            return Fail("class records without member types are not supported");
        default:
            return Fail("record type " + std::to_string(type) + " is not supported here");
    }
}

bool Parser::ReadLayout(uint8_t recordType, Layout& layout) {
    std::string name;
    int32_t count;
    if (!ReadText(name, "a class name") || !ReadInt32(count, "a member count")) return false;
    // Every member needs at least a name byte and a type byte.
    if (count < 0 || static_cast<uint64_t>(count) * 2 > Left())
        return Fail("a member count of " + std::to_string(count) + " with " + std::to_string(Left()) +
                    " bytes left");
    layout.typeName = CanonicalTypeName(name);
    // The names of all members come first, then all their types, then the extra type data, hence
    // three passes over the same list. The count was checked against the bytes left beforehand:
    // with 10 bytes left, at most 5 members are accepted.
    layout.members.resize(static_cast<size_t>(count));
    for (Member& member : layout.members)
        if (!ReadText(member.name, "a member name")) return false;
    for (Member& member : layout.members)
        if (!ReadByte(member.binaryType, "a member type")) return false;
    for (Member& member : layout.members)
        if (!ReadTypeInfo(member.binaryType, member)) return false;
    if (recordType == CLASS_WITH_MEMBERS_AND_TYPES) {
        int32_t library;
        if (!ReadInt32(library, "a library id")) return false;
        // The library record has to come earlier in the message than the class that uses it.
        if (!_libraries.count(library))
            return Fail("a class refers to library " + std::to_string(library) + ", not announced");
    }
    return true;
}

bool Parser::ReadClass(uint8_t recordType, int depth, Value& value) {
    int32_t id;
    if (!ReadInt32(id, "a class record")) return false;
    ClassObject object;
    if (recordType == CLASS_WITH_ID) {
        int32_t layoutId;
        if (!ReadInt32(layoutId, "a class record")) return false;
        // Finds only class objects whose layout has already been read, including one whose members
        // are still being read.
        auto it = _layoutOf.find(layoutId);
        if (it == _layoutOf.end())
            return Fail("a class takes the layout of object " + std::to_string(layoutId) +
                        ", not read before");
        object.layout = it->second;
    } else {
        Layout layout;
        if (!ReadLayout(recordType, layout)) return false;
        object.layout = _layouts.size();
        _layouts.push_back(std::move(layout));
    }
    if (_layoutOf.count(id)) return Fail("object id " + std::to_string(id) + " appears twice");
    // Entered before the members are read, so that an object nested in this one can already take
    // its layout. The object itself is registered only after its last member.
    _layoutOf.emplace(id, object.layout);

    // The member values follow in layout order: primitives in place, everything else as a record.
    const size_t memberCount = _layouts[object.layout].members.size();
    object.values.resize(memberCount);
    for (size_t i = 0; i < memberCount; ++i) {
        // Copied on purpose: reading a nested object may add to the layouts and move them, which
        // would leave a reference dangling.
        const Member member = _layouts[object.layout].members[i];
        // Without a place for a run of nulls, such a record inside a class fails; each member
        // needs a record of its own.
        bool ok = member.binaryType == TYPE_PRIMITIVE ? ReadPrimitive(member.primitiveType, object.values[i])
                                                      : ReadRecord(depth + 1, object.values[i], nullptr);
        if (!ok) return false;
    }
    return Register(id, std::move(object), value);
}

bool Parser::ReadArray(uint8_t recordType, int depth, Value& value) {
    int32_t id;
    ArrayObject array;
    if (!ReadInt32(id, "an array record")) return false;
    // The short record form has no shape, rank or element type. Setting the element type here lets
    // List treat both forms of text array alike.
    if (recordType == ARRAY_SINGLE_STRING) {
        array.elementType = TYPE_STRING;
        if (!ReadInt32(array.length, "an array length")) return false;
    } else {
        uint8_t shape;
        int32_t rank;
        if (!ReadByte(shape, "an array shape") || !ReadInt32(rank, "an array rank")) return false;
        if (shape != ARRAY_SINGLE || rank != 1)
            return Fail("only one-dimensional arrays from index 0 are supported");
        if (!ReadInt32(array.length, "an array length") || !ReadByte(array.elementType, "an element type"))
            return false;
        switch (array.elementType) {
            case TYPE_STRING:
            case TYPE_OBJECT:
                break;
            case TYPE_SYSTEM_CLASS:
            case TYPE_CLASS: {
                std::string name;
                // Read only to step past it; unlike the library of a class record, it is not
                // checked against the announced ones.
                int32_t library = 0;
                if (!ReadText(name, "an element class name")) return false;
                if (array.elementType == TYPE_CLASS && !ReadInt32(library, "a library id")) return false;
                array.elementTypeName = CanonicalTypeName(name);
                break;
            }
            default:
                return Fail("arrays of element type " + std::to_string(array.elementType) +
                            " are not supported");
        }
    }
    if (array.length < 0) return Fail("an array of length " + std::to_string(array.length));
    return ReadSlots(array, depth) && Register(id, std::move(array), value);
}

bool Parser::ReadSlots(ArrayObject& array, int depth) {
    // Each pass reads at least one byte, so a long array costs as many passes as it has bytes.
    for (int32_t index = 0; index < array.length;) {
        Value slot;
        int32_t nullRun = 0;
        if (!ReadRecord(depth + 1, slot, &nullRun)) return false;
        // Written as a subtraction so that a huge run cannot overflow the index. In an array of 4
        // with one text read, a run of 3 passes and ends the loop at index 4, while a run of 4
        // fails.
        if (nullRun > array.length - index) return Fail("a run of nulls past the end of its array");
        if (slot.kind != Value::NULL_VALUE) array.slots.emplace_back(index, slot);
        index += nullRun > 0 ? nullRun : 1;
    }
    return true;
}

bool Parser::ParseMessage() {
    uint8_t type;
    int32_t headerId, major, minor;
    if (!ReadByte(type, "the header")) return false;
    if (type != SERIALIZED_STREAM_HEADER) return Fail("this is not a binary formatter message");
    // The header id is read to keep the position right and is not used further.
    if (!ReadInt32(_rootId, "the header") || !ReadInt32(headerId, "the header") ||
        !ReadInt32(major, "the header") || !ReadInt32(minor, "the header"))
        return false;
    if (major != 1 || minor != 0)
        return Fail("format version " + std::to_string(major) + "." + std::to_string(minor));

    // Top-level records define objects; the message-end record closes the message.
    while (true) {
        if (!Need(1, "the message (no end record)")) return false;
        // Looks at the type without consuming it, since ReadRecord reads it again itself.
        uint8_t next = _bytes[_pos];
        if (next == MESSAGE_END) {
            ++_pos;
            return true;
        }
        // Handled here rather than left to ReadRecord, which insists on an object record after a
        // library and would refuse the end record.
        if (next == BINARY_LIBRARY) {
            ++_pos;
            if (!ReadLibrary()) return false;
            continue;
        }
        if (next == MEMBER_REFERENCE || next == OBJECT_NULL || next == MEMBER_PRIMITIVE_TYPED)
            return Fail("record type " + std::to_string(next) + " outside an object");
        Value ignored;
        if (!ReadRecord(0, ignored, nullptr)) return false;
    }
}

// Turns the parsed objects into one of the two shapes, following references by id.
class ShapeReader {
public:
    // Keeps a reference, so the parser must outlive this reader and the pointers it hands out.
    explicit ShapeReader(const Parser& parser) : _parser(parser) {}

    DecodeResult<NrbfObject> Root();

private:
    using Result = DecodeResult<NrbfObject>;

    // Takes one step from a slot to its object. The second argument names the slot in the error
    // text, as in "pair 3 is null".
    const Object* Deref(const Value& value, const std::string& what) {
        if (value.kind != Value::REFERENCE) {
            _error = what + " is " + (value.kind == Value::NULL_VALUE ? "null" : "a primitive");
            return nullptr;
        }
        const Object* object = _parser.Find(value.number);
        if (!object)
            _error = what + " refers to object " + std::to_string(value.number) +
                     ", which the message does not hold";
        return object;
    }
    const Value* Member(const ClassObject& object, std::string_view name) {
        const Layout& layout = _parser.LayoutAt(object.layout);
        for (size_t i = 0; i < layout.members.size(); ++i)
            if (layout.members[i].name == name) return &object.values[i];
        _error = layout.typeName + " has no member " + std::string(name);
        return nullptr;
    }
    // The output is written only on success; callers must not read it after a false.
    bool IntMember(const ClassObject& object, std::string_view name, int32_t& out) {
        const Value* value = Member(object, name);
        if (!value) return false;
        if (value->kind != Value::INT32) {
            _error = "member " + std::string(name) + " is not a 32-bit integer";
            return false;
        }
        out = value->number;
        return true;
    }
    // Compares the canonical name, so the library or version a type was written with inside its
    // generic arguments makes no difference.
    const ClassObject* ClassOf(const Value& value, std::string_view typeName, const std::string& what) {
        const Object* object = Deref(value, what);
        if (!object) return nullptr;
        const auto* instance = std::get_if<ClassObject>(object);
        if (!instance || _parser.LayoutAt(instance->layout).typeName != typeName) {
            _error = what + " is not a " + std::string(typeName);
            return nullptr;
        }
        return instance;
    }
    const std::string* TextOf(const Value& value, const std::string& what) {
        const Object* object = Deref(value, what);
        if (!object) return nullptr;
        const auto* text = std::get_if<TextObject>(object);
        if (!text) _error = what + " is not a text";
        return text ? &text->text : nullptr;
    }

    Result List(const ClassObject& root);
    Result Dictionary(const ClassObject& root);
    bool ComparerIsDefault(const Value& value);
    Result Failure() { return Result::Failure(_error); }

    const Parser& _parser;
    std::string _error;
};

DecodeResult<NrbfObject> ShapeReader::Root() {
    // A message whose root is null is a success without contents, not an error.
    if (_parser.RootId() == 0) return Result::Success(std::monostate{});
    const Object* root = _parser.Find(_parser.RootId());
    if (!root) return Result::Failure("the root object " + std::to_string(_parser.RootId()) + " is missing");
    const auto* instance = std::get_if<ClassObject>(root);
    if (!instance)
        return Result::Failure("the root object is not a list of texts or a text-to-integer dictionary");
    const std::string& typeName = _parser.LayoutAt(instance->layout).typeName;
    if (typeName == LIST_OF_STRING) return List(*instance);
    if (typeName == DICTIONARY_OF_STRING_INT) return Dictionary(*instance);
    return Result::Failure("the root object is a " + typeName +
                           ", not a list of texts or a text-to-integer dictionary");
}

DecodeResult<NrbfObject> ShapeReader::List(const ClassObject& root) {
    int32_t size, version;
    // All three members must be present, whatever their order in the layout, because they are
    // found by name.
    const Value* itemsValue = Member(root, "_items");
    if (!itemsValue || !IntMember(root, "_size", size) || !IntMember(root, "_version", version))
        return Failure();
    const Object* object = Deref(*itemsValue, "the list's items");
    if (!object) return Failure();
    const auto* items = std::get_if<ArrayObject>(object);
    if (!items || items->elementType != TYPE_STRING)
        return Result::Failure("the list's items are not an array of texts");
    // The array length is the list's capacity and may exceed the count, but the count can never
    // exceed it.
    if (size < 0 || size > items->length)
        return Result::Failure("the list counts " + std::to_string(size) + " items in an array of " +
                               std::to_string(items->length));

    // Slots past the count are unused capacity and are not read.
    std::vector<std::string> texts;
    for (const auto& [index, slot] : items->slots) {
        if (index >= size) break;
        // Null slots were not kept, so a gap shows as an index ahead of the texts gathered. With a
        // count of 3 and slots 0 and 2, slot 2 meets one gathered text and item 1 is reported as
        // null.
        if (index != static_cast<int32_t>(texts.size()))
            return Result::Failure("list item " + std::to_string(texts.size()) + " is null");
        const std::string* text = TextOf(slot, "list item " + std::to_string(index));
        if (!text) return Failure();
        texts.push_back(*text);
    }
    // Catches nulls at the end of the counted part, where no later slot reveals the gap.
    if (static_cast<int32_t>(texts.size()) != size)
        return Result::Failure("list item " + std::to_string(texts.size()) + " is null");
    return Result::Success(StringList::Restore(std::move(texts), items->length, version));
}

bool ShapeReader::ComparerIsDefault(const Value& value) {
    // Only the type name of the comparer is judged; its members are not looked at. A null comparer
    // fails in Deref.
    const Object* object = Deref(value, "the dictionary's comparer");
    if (!object) return false;
    const auto* comparer = std::get_if<ClassObject>(object);
    const std::string typeName = comparer ? _parser.LayoutAt(comparer->layout).typeName : "";
    if (typeName == STRING_EQUALITY_COMPARER || typeName == NON_RANDOMIZED_STRING_COMPARER) return true;
    _error = "the dictionary's comparer " +
             (typeName.empty() ? std::string("is not an object") : "is a " + typeName) +
             "; only the default text comparer is supported";
    return false;
}

DecodeResult<NrbfObject> ShapeReader::Dictionary(const ClassObject& root) {
    int32_t version, hashSize;
    const Value* comparer = Member(root, "Comparer");
    if (!comparer || !IntMember(root, "Version", version) || !IntMember(root, "HashSize", hashSize))
        return Failure();
    if (!ComparerIsDefault(*comparer)) return Failure();
    if (hashSize < 0) return Result::Failure("the dictionary has " + std::to_string(hashSize) + " buckets");
    // Without buckets the platform ignores any pairs written.
    if (hashSize == 0) return Result::Success(StringIntDict::Restore({}, 0, version));

    // Looked up only now, so a dictionary without buckets may lack this member altogether.
    const Value* pairsValue = Member(root, "KeyValuePairs");
    if (!pairsValue) return Failure();
    const Object* object = Deref(*pairsValue, "the dictionary's pairs");
    if (!object) return Failure();
    const auto* pairs = std::get_if<ArrayObject>(object);
    // An array of plain objects has no element class name and passes here; each pair is checked
    // for its own type in the loop below.
    if (!pairs || pairs->elementType == TYPE_STRING ||
        (!pairs->elementTypeName.empty() && pairs->elementTypeName != KEY_VALUE_PAIR_OF_STRING_INT))
        return Result::Failure("the dictionary's pairs are not an array of text-integer pairs");
    // Kept slots are the ones that are not null, so a length of 3 with 2 slots means that one pair
    // is null.
    if (static_cast<int64_t>(pairs->slots.size()) != pairs->length)
        return Result::Failure("the dictionary holds a null pair");

    std::vector<StringIntDict::Entry> entries;
    std::unordered_set<std::string> keys;
    for (const auto& [index, slot] : pairs->slots) {
        const std::string what = "pair " + std::to_string(index);
        const ClassObject* pair = ClassOf(slot, KEY_VALUE_PAIR_OF_STRING_INT, what);
        int32_t number;
        const Value* key = pair ? Member(*pair, "key") : nullptr;
        // The key is null when the pair is, so the test on the key must come first to protect the
        // access to the pair.
        if (!key || !IntMember(*pair, "value", number)) return Failure();
        const std::string* text = TextOf(*key, "the key of " + what);
        if (!text) return Failure();
        // A repeated key makes the whole message fail instead of letting one of the values win.
        if (!keys.insert(*text).second) return Result::Failure("the key \"" + *text + "\" appears twice");
        entries.emplace_back(*text, number);
    }
    return Result::Success(StringIntDict::Restore(std::move(entries), hashSize, version));
}

}  // namespace

DecodeResult<NrbfObject> NrbfReader::Read(std::span<const uint8_t> bytes) {
    // The parser stays alive in this function while the shapes are read. Parse errors carry a byte
    // position; shape errors name the member or item instead.
    Parser parser(bytes);
    if (!parser.ParseMessage())
        return DecodeResult<NrbfObject>::Failure("not a readable message: " + parser.Error());
    return ShapeReader(parser).Root();
}
