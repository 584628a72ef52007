/*
 * Builds a chart section of a given length and registers its fields, so that scripts can create
 * one and fill in the rest by name.
 */
#include "source/song/Section.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

std::int32_t Section::COPYCAT = 0;

Section::Section(double beats) : sectionBeats(beats) {
    RT_LOG("test created section: {}", rt::Value(beats).toString());
}

void Section::reflect(rt::ClassBuilder<Section>& c) {
    // A script that passes no length gets 4 beats.
    c.constructor<double>({"sectionBeats"}, rt::defaults(4))
        .field("sectionNotes", &Section::sectionNotes)
        .field("sectionBeats", &Section::sectionBeats)
        .field("gfSection", &Section::gfSection)
        .field("typeOfSection", &Section::typeOfSection)
        .field("mustHitSection", &Section::mustHitSection)
        .staticField("COPYCAT", &Section::COPYCAT);
}
