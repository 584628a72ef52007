/*
 * Runs the player's own timing and follow-up rules each frame, then hands over to
 * Character::update, whose opponent hold rule stays off because the constructor passes true for
 * the player's side.
 */
#include "source/objects/Boyfriend.h"

#include "runtime/reflect/ClassBuilder.h"
#include "runtime/text/Strings.h"

Boyfriend::Boyfriend(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Boyfriend::update(double elapsed) {
    if (!debugMode && animation->curAnim()) {
        const std::string name = currentName();
        // The gameplay screen decides the return from singing from this timer.
        if (rt::str::startsWith(name, "sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;
        // A finished "singLEFTmiss" gives way to idle from frame 10; name was read before that, so
        // holdTimer is cleared only on the next update.
        if (rt::str::endsWith(name, "miss") && currentFinished()) playAnim("idle", true, false, 10);
        if (name == "firstDeath" && currentFinished() && startedDeath) playAnim("deathLoop");
    }
    Character::update(elapsed);
}

void Boyfriend::reflect(rt::ClassBuilder<Boyfriend>& c) {
    c.base<Character>()
        .constructor<double, double, std::string>({"x", "y", "character"}, rt::defaults(0, 0, "bf"))
        .field("startedDeath", &Boyfriend::startedDeath);
}
