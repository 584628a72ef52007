// FlxBar: a progress bar sprite. Each update it reads [parentVariable] of [parent] by name (a
// dotted path, through reflection, so getters run) and fills in proportion to it between min
// and max, in numDivisions steps, in its fill direction. Drawing: the empty colour over the
// whole bar, then the fill colour over the filled part (solid fills; images come later).
#pragma once

#include <cstdint>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

namespace flixel {

enum class FlxBarFillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP, HORIZONTAL_INSIDE_OUT,
                                 HORIZONTAL_OUTSIDE_IN, VERTICAL_INSIDE_OUT, VERTICAL_OUTSIDE_IN };

class FlxBar : public FlxSprite {
    RT_CLASS(FlxBar, "flixel.ui.FlxBar")
    FlxBar(double x = 0, double y = 0, FlxBarFillDirection direction = FlxBarFillDirection::LEFT_TO_RIGHT,
           int width = 100, int height = 10, rt::Value parentRef = {}, std::string variable = "", double min = 0,
           double max = 100, bool showBorder = false);

    FlxBarFillDirection fillDirection;
    // The object read each update, and the name (or dotted path) of its number.
    rt::Value parent;
    std::string parentVariable;
    // Steps of the fill (the percentage is rounded down to a step).
    int numDivisions = 100;
    std::uint32_t emptyColor = 0xFF005100u;
    std::uint32_t filledColor = 0xFF00F400u;
    std::uint32_t borderColor = 0xFFFFFFFFu;
    bool showBorder = false;

    double getMin() const { return min_; }
    double getMax() const { return max_; }
    // max - min.
    double getRange() const { return max_ - min_; }
    // The current value, clamped to min..max.
    double getValue() const { return value_; }
    void setValue(double v);
    // 0..100.
    double getPercent() const;
    void setPercent(double p);

    void setRange(double min, double max);
    void setParent(rt::Value parentRef, std::string variable);
    // Stores the empty and fill colours (ARGB); [showBorder] with [border] draws a 1-pixel frame.
    FlxBar& createFilledBar(std::int32_t empty, std::int32_t fill, bool showBorder = false,
                            std::int32_t border = static_cast<std::int32_t>(0xFFFFFFFF));
    // Reads the parent's value now.
    void updateBar();
    // Filled part in frame pixels (x, y, width, height).
    backend::RectF filledRect() const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace flixel
