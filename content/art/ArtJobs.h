// The art generator's jobs: each draws and writes one group of images or records. They are
// independent and run side by side.
#pragma once

#include "content/art/kit/ArtOut.h"

namespace content {

void makeFonts(const ArtOut& out);          // assets/fonts
void makeAlphabet(const ArtOut& out);       // images/alphabet
void makeNotes(const ArtOut& out);          // shared NOTE_assets
void makeSplashes(const ArtOut& out);       // shared noteSplashes
void makeHud(const ArtOut& out);            // shared healthBar, timeBar, countdown, ratings, digits
void makeStage(const ArtOut& out);          // shared stage backdrop and props
void makeTitle(const ArtOut& out);          // logo, press-enter, extra logo, title layout record
void makeMenus(const ArtOut& out);          // menu backgrounds, main-menu items, check box
void makeStoryMenu(const ArtOut& out);      // story-menu sheet, headings, week title, difficulties
void makeBoyfriend(const ArtOut& out);      // characters/BOYFRIEND and bf.json
void makeBoyfriendDead(const ArtOut& out);  // the game-over sheet and bf-dead.json
void makeDad(const ArtOut& out);            // characters/DADDY_DEAREST and dad.json
void makeGirlfriend(const ArtOut& out);     // the gf sheet, gf.json and the title dancer
void makeIcons(const ArtOut& out);          // icons/icon-*
void makeMenuCharacters(const ArtOut& out); // menucharacters/* and their records

} // namespace content
