/*
 * Builds one value per constructor up front and hands out those same shared values, so a new
 * EnumValue is made only when a constructor is given arguments. Each value carries a pointer back
 * to its EnumInfo, and toCpp uses it to turn away values of other enums.
 */
#include "runtime/reflect/EnumInfo.h"

namespace rt {

EnumInfo::EnumInfo(std::string name, std::vector<EnumConstructor> constructors)
    : name_(std::move(name)), constructors_(std::move(constructors)) {
    shared_.reserve(constructors_.size());
    // Slot i of shared_ belongs to constructor i, even one that takes arguments. The values store
    // this, so they rely on the EnumInfo staying at one address.
    for (std::size_t i = 0; i < constructors_.size(); ++i)
        shared_.push_back(std::make_shared<EnumValue>(EnumValue{this, static_cast<int>(i), constructors_[i].name, {}}));
}

int EnumInfo::findConstructor(std::string_view name) const {
    for (std::size_t i = 0; i < constructors_.size(); ++i)
        if (constructors_[i].name == name) return static_cast<int>(i);
    return -1;
}

Value EnumInfo::value(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shared_.size()) return Value();
    return Value(shared_[static_cast<std::size_t>(index)]);
}

Value EnumInfo::make(int index, Array args) const {
    if (index < 0 || static_cast<std::size_t>(index) >= constructors_.size()) return Value();
    if (args.empty()) return value(index);
    auto e = std::make_shared<EnumValue>(
        EnumValue{this, index, constructors_[static_cast<std::size_t>(index)].name, std::move(args)});
    return Value(std::move(e));
}

Value EnumInfo::fromCpp(std::int64_t cppValue) const {
    // When two constructors have the same C++ value, the earlier one is returned.
    for (std::size_t i = 0; i < constructors_.size(); ++i)
        if (constructors_[i].cppValue == cppValue) return Value(shared_[i]);
    return Value();
}

bool EnumInfo::toCpp(const Value& v, std::int64_t& out) const {
    const EnumRef& e = v.asEnum();
    // The type is compared before the index is used, since an index from another enum would pick
    // an unrelated constructor here. On false, out is left as it was.
    if (!e || e->type != this || e->index < 0 || static_cast<std::size_t>(e->index) >= constructors_.size())
        return false;
    out = constructors_[static_cast<std::size_t>(e->index)].cppValue;
    return true;
}

}  // namespace rt
