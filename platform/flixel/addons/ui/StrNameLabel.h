// StrNameLabel: an item of a list widget: its id (name) and the text shown (label).
#pragma once

#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace flixel {

class StrNameLabel : public rt::Object {
    RT_CLASS(StrNameLabel, "flixel.addons.ui.StrNameLabel")
    explicit StrNameLabel(std::string name = "", std::string label = "") : name(std::move(name)), label(std::move(label)) {}

    std::string name;
    std::string label;
};

using StrNameLabelRef = std::shared_ptr<StrNameLabel>;

}  // namespace flixel
