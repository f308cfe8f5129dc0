#pragma once
// A field of a table whose entries spell every rule (the table of readings of
// typed terms, the policies of the number boxes): its type has no default,
// so an entry that leaves the field out does not compile, where a plain bool
// or enum would silently be false or its first value.
//
// The field is written as a plain member is (".komplex = false",
// ".leer = Feldpolitik::Leer::Null") and reads as its value. A number of
// another type is no value of it (".komplex = 0" does not compile), so that a
// field cannot be filled by a neighbour's number either.
#include <type_traits>
#include <utility>

namespace kx {

namespace pflichtfeld_detail {
// What may be written into a field of type T: anything T is made of, but a
// number only of T's own type.
template <class U, class T>
inline constexpr bool wert = std::is_convertible_v<U, T>
                             && (!std::is_arithmetic_v<std::remove_cvref_t<U>>
                                 || std::is_same_v<std::remove_cvref_t<U>, T>);
} // namespace pflichtfeld_detail

// A field of a plain type (bool, char, an enum, a pointer): converts to its
// value.
template <class T, bool = std::is_class_v<T>>
class Pflichtfeld {
public:
    Pflichtfeld() = delete;
    template <class U, std::enable_if_t<pflichtfeld_detail::wert<U, T>, int> = 0>
    constexpr Pflichtfeld(U&& wert) : wert_(std::forward<U>(wert)) // NOLINT: implicit by design
    {
    }
    constexpr operator T() const { return wert_; }
    constexpr T wert() const { return wert_; }
    template <class Z = T, std::enable_if_t<std::is_pointer_v<Z>, int> = 0>
    constexpr Z operator->() const
    {
        return wert_;
    }

private:
    T wert_;
};

// A field of a class type (a text): is that class, with its members.
template <class T>
class Pflichtfeld<T, true> : public T {
public:
    Pflichtfeld() = delete;
    template <class U, std::enable_if_t<pflichtfeld_detail::wert<U, T>, int> = 0>
    constexpr Pflichtfeld(U&& wert) : T(std::forward<U>(wert)) // NOLINT: implicit by design
    {
    }
    constexpr const T& wert() const { return *this; }
};

} // namespace kx
