#pragma once
// The outcome of reading a stored value back: the value, or a sentence saying why it could not be
// read. The game throws nothing, so every decoder that can meet damaged data returns one of these.
#include <optional>
#include <string>
#include <utility>

template <typename T>
class DecodeResult {
public:
    static DecodeResult Success(T value) { return DecodeResult(std::move(value), {}); }
    static DecodeResult Failure(std::string error) { return DecodeResult(std::nullopt, std::move(error)); }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    const T& Value() const& { return *_value; }
    T& Value() & { return *_value; }
    T&& Value() && { return std::move(*_value); }
    T ValueOr(T fallback) const { return _value ? *_value : std::move(fallback); }
    // Empty when Ok().
    const std::string& Error() const { return _error; }

private:
    DecodeResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};
