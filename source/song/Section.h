// Section: one section of a chart as an object, for scripts that create one by name; charts
// themselves hold their sections as plain records.
#pragma once

#include <cstdint>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Section : public rt::Object {
    RT_CLASS(Section, "Section")

    // A section [sectionBeats] beats long; logs one line.
    explicit Section(double sectionBeats = 4);

    rt::ArrayRef sectionNotes = std::make_shared<rt::Array>();
    // Length in beats (a step is a quarter beat).
    double sectionBeats = 4;
    bool gfSection = false;
    std::int32_t typeOfSection = 0;
    bool mustHitSection = true;

    // Read by nothing.
    static std::int32_t COPYCAT;
};
