// The menu, pause and game-over music: seamless loops built with the sequencer, mixed quieter
// than the songs. Tempos are fixed by what the game assumes of each track.
#pragma once

#include "content/sound/Buffer.h"

namespace content::sound {

// Beats per minute of the title music; the title screen's dance data must give the same.
inline constexpr double kTitleBpm = 100.0;
// Beats per minute of the game-over loop; the game-over screen's clock runs at this.
inline constexpr double kGameOverBpm = 100.0;
inline constexpr double kPauseBpm = 84.0;

// Title and menu music: soft keys over rain, 16 bars.
Buffer rainyTitleLoop();
// The same tune arranged brighter for returning to the menus, 16 bars.
Buffer menuLoop();
// The pause music: a swung lounge loop, 16 bars.
Buffer pauseLoop();
// The game-over loop: slow and minor, 8 bars.
Buffer gameOverLoop();

}  // namespace content::sound
