// The art generator's jobs: each draws and writes one group of images or records. They are
// independent and run side by side.
#pragma once

#include <string>

#include "content/art/characters/Mascot.h"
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
void makeCast(const ArtOut& out);           // the other characters' sheets and records
void makeStages(const ArtOut& out);         // the week libraries' stage props
void makeTankStage(const ArtOut& out);      // the tank stage, its runners and cut-scene sheets
void makePixelUi(const ArtOut& out);        // pixel notes, countdown and pop-ups
void makeDialogue(const ArtOut& out);       // speech bubble, portraits and the pixel boxes
void makeEditorArt(const ArtOut& out);      // menu and editor images, the HURT skins
void makeAwards(const ArtOut& out);         // achievements/<tag> icons and the locked one

// The design of a cast member by name (opponents of the later weeks, "speaker").
MascotDesign castDesign(const std::string& name);

} // namespace content
