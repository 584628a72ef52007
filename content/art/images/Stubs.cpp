#include "content/art/ArtJobs.h"
namespace content {
void makeStage(const ArtOut&) {}
void makeTitle(const ArtOut&) {}
void makeMenus(const ArtOut&) {}
void makeStoryMenu(const ArtOut&) {}
void makeBoyfriend(const ArtOut&) {}
void makeBoyfriendDead(const ArtOut&) {}
void makeDad(const ArtOut&) {}
void makeGirlfriend(const ArtOut&) {}
void makeIcons(const ArtOut&) {}
void makeMenuCharacters(const ArtOut&) {}
}
