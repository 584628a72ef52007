// Rating: one judgement a hit can earn ("sick", "good", "bad", "shit"), with its hit window
// read by name from the settings when it is made, and the name of the gameplay screen's field
// that counts it. Game-loop thread.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Rating : public rt::Object {
    RT_CLASS(Rating, "Rating")

    // A rating named [name]: image [name], counter [name] + "s", window the setting
    // ClientPrefs.<name>Window (0 when there is none), weight 1, score 350, splash.
    explicit Rating(std::string name);

    std::string name;
    // Image the gameplay screen shows for the judgement.
    std::string image;
    // Name of the gameplay screen's field that counts these judgements.
    std::string counter;
    // Largest timing error in milliseconds that earns this rating (an Int); null: never.
    rt::Value hitWindow = 0;
    // Weight of the hit in the accuracy, 0..1.
    double ratingMod = 1;
    std::int32_t score = 350;
    bool noteSplash = true;

    // Adds [n] to the counter field of the live gameplay screen; nothing without one.
    void increase(std::int32_t n = 1);
    // Adds [n] to the field named by counter of [target] (an object or a record), by name.
    void increaseOn(const rt::Value& target, std::int32_t n) const;
};
