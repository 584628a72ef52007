// VarTween: tweens numeric fields of an object by name (FlxTween::tween). Names may be dotted
// paths ("scale.x"); writes go through reflection, so setters run. Start values are read
// when the first run begins, that is after startDelay; the owner of each field is resolved then
// too, and an object's field once per class, so an update writes without searching by name.
#pragma once

#include <string>
#include <vector>

#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/tweens/misc/TweenField.h"

namespace flixel {

class VarTween : public FlxTween {
public:
    explicit VarTween(TweenOptions options = {}, std::shared_ptr<FlxTweenManager> manager = nullptr)
        : FlxTween(std::move(options), std::move(manager)) {}

    // Moves each named field of [object] to its end value.
    void setTargets(const rt::Value& object, TweenTargets values);

    bool isTweenOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) const override;

protected:
    void begin() override;
    void apply(double scale) override;
    void releaseTargets() override;

private:
    struct Property {
        std::string path;    // as given ("scale.x")
        double end = 0;
        double start = 0;
        rt::Value owner;     // the object holding the last field of the path
        TweenField field;    // that last field ("x")
        bool live = false;   // resolved and numeric
    };
    rt::Value object_;
    std::vector<Property> properties_;
};

}  // namespace flixel
