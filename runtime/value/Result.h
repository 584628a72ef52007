// Result<T, E>: a value or an error, for loaders and parsers of outside input (C++20 has no
// std::expected). Check with ok() before value(); error() holds the failure otherwise.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace rt {

template <class E>
struct Failure {
    E error;
};

// Wraps an error so that it converts to any Result<T, E>.
template <class E>
Failure<std::decay_t<E>> fail(E&& error) {
    return {std::forward<E>(error)};
}

template <class T, class E>
class Result {
public:
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    Result(Failure<F> failure) : data_(std::in_place_index<1>, E(std::move(failure.error))) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(data_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(data_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(data_));
    }
    const E& error() const {
        assert(!ok());
        return std::get<1>(data_);
    }
    // The value, or [fallback] when this holds an error.
    T valueOr(T fallback) const { return ok() ? std::get<0>(data_) : std::move(fallback); }

private:
    std::variant<T, E> data_;
};

}  // namespace rt
