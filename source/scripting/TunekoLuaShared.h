// Small helpers shared by the host-function sources: the gameplay screen, colour texts, the
// common object lookups and the current instance as a group. Included only by TunekoLua's
// host-function sources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/group/FlxGroupBase.h"
#include "runtime/value/Value.h"
#include "source/gameplay/PlayState.h"
#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaCallbacks.h"

namespace luacallbacks {

inline const std::shared_ptr<PlayState>& game() { return PlayState::instance; }

constexpr std::int32_t kRedColor = static_cast<std::int32_t>(0xFFFF0000);

// A colour text: without a "0x" prefix "0xff" goes in front; then the hexadecimal digits
// after the "0x" (leading blanks skipped) up to the first other character, 0 for none.
std::int32_t colorFromText(const std::string& text);

// The text trimmed of blanks and lower-cased.
std::string trimmedLower(const std::string& text);

// The object a dotted path names (its lone first part, texts included, or the last part
// read from the walk), kept only when it is a sprite.
flixel::FlxSpriteRef spriteAtPath(const std::string& path);

// The script sprite or variable of [name] (texts too with [texts]), else the current
// instance's field [name].
rt::Value tagOrField(const std::string& name, bool texts = false);

// The current instance as a group (the gameplay screen, or the game-over overlay).
std::shared_ptr<flixel::FlxGroupBase> instanceGroup();

// The ease of a script's ease name (lower-cased, trimmed); anything else is linear.
flixel::TweenEase easeByName(const std::string& name);

}  // namespace luacallbacks
