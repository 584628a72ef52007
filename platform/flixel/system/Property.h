// Property: a field whose writes run the owner's setter (alpha clamps, sprite groups pass x and
// visibility on to their members). Reads give the stored value; the setter stores through raw().
//
//   class FlxSprite { Property<FlxSprite, double, &FlxSprite::set_alpha> alpha{this, 1.0}; ... };
//   sprite->alpha = 2;      // runs set_alpha, which clamps and stores 1
//   double a = sprite->alpha;
#pragma once

#include <type_traits>
#include <utility>

namespace flixel {

template <class Owner, class T, void (Owner::*Setter)(T)>
class Property {
public:
    explicit Property(Owner* owner, T initial = T()) : owner_(owner), value_(initial) {}
    Property(const Property&) = delete;
    Property& operator=(const Property& other) { return *this = other.get(); }

    operator T() const { return value_; }
    const T& get() const { return value_; }
    Property& operator=(T v) {
        (owner_->*Setter)(std::move(v));
        return *this;
    }
    Property& operator+=(T v) { return *this = static_cast<T>(value_ + v); }
    Property& operator-=(T v) { return *this = static_cast<T>(value_ - v); }
    Property& operator*=(T v) { return *this = static_cast<T>(value_ * v); }
    Property& operator/=(T v) { return *this = static_cast<T>(value_ / v); }
    // Stores [v] without running the setter (for the setter itself).
    void raw(T v) { value_ = std::move(v); }

private:
    Owner* owner_;
    T value_;
};

}  // namespace flixel

// The getter and setter of Property member [member] of [Class], for reflect() blocks:
//   c.property(RT_FLX_PROPERTY(FlxSprite, alpha));
#define RT_FLX_PROPERTY(Class, member)                                                              \
    #member, [](Class& s) { return s.member.get(); },                                              \
        [](Class& s, std::remove_cvref_t<decltype(std::declval<Class&>().member.get())> v) { s.member = v; }
