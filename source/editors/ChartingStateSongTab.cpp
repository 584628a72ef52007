// The chart editor's Song tab, the character icon lookup and the button label offsets.
#include "source/editors/ChartingState.h"

namespace editors {

void ChartingState::addSongUI() {}

std::string ChartingState::loadHealthIconFromCharacter(const std::string&) { return "face"; }

void ChartingState::setAllLabelsOffset(const std::shared_ptr<flixel::FlxUIButton>&, double, double) {}

}  // namespace editors
